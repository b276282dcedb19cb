#pragma once

#include "scripts/shell/ui/page.h"
#include "scripts/shell/ui/table.h"

#include <initializer_list>
#include <string>
#include <string_view>

// The three screens about the business of the fed `activeFed`.
namespace belltime {

struct CompanyView {
    std::string_view label;
    std::string_view module;
    std::string_view background;
};

inline constexpr CompanyView companyStats{"Fed\nStats", "show_fed_company_stats", "wrestling_stats_bkgnd.jpg"};
inline constexpr CompanyView companyEvents{"Past\nEvents", "show_fed_company_events", "wrestling_fed_events_bkgnd.jpg"};
inline constexpr CompanyView companyFinances{"Finances", "show_fed_company_finances",
                                             "wrestling_fed_finances_bkgnd.jpg"};
inline constexpr CompanyView companyViews[] = {companyStats, companyEvents, companyFinances};

inline constexpr double belowCompanyHeader = 90;

Command companyCommand(Page& page, const CompanyView& view);

// The background, the fed's name and cash, and the button bar.
void companyFrame(Page& page, const CompanyView& view);

// A past show, in the colour of its trend.
void addShowRow(Table& table, Trend trend, std::initializer_list<std::string> texts);

} // namespace belltime
