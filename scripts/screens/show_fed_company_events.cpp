/*
 * Draws the past events of the active fed as two tables, TV above and PPV below. Both are made by
 * `showsTable`, so their columns line up, and their rows follow the order in which the histories
 * are kept.
 */
#include "scripts/screens/rules/list_wording.h"
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/columns.h"
#include "scripts/screens/ui/company.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

// Only the title and the headings for money and audience differ between the two tables. The texts
// of a row must come in the order of these columns.
Table showsTable(const Page& page, double top, const char* title, const char* money, const char* audience) {
    return titledTable(page, title, {.top = top, .rowHeight = 39, .textSize = 26, .headerHeight = 37},
                       {{"Date", 220, Align::left},
                        {"Attendance (Capacity)", 270, Align::right},
                        {"Tickets", 150, Align::right},
                        {money, 210, Align::right},
                        {audience, 170, Align::right},
                        {"Profit", 220, Align::right}});
}

} // namespace

void scenes::show_fed_company_events(Page& page) {
    const Fed& fed = page.game.fed[page.game.activeFed];
    companyFrame(page, companyEvents);

    Table tv = showsTable(page, belowCompanyHeader, "Last 5 TV Shows", "TV Income", "TV Rating");
    // The five in the title is plain text; the loop adds a row for each entry the history holds.
    for (const EventHistoryEntry& show : fed.eventHistory) {
        addShowRow(tv, show.trend,
                   {show.date, attendanceOf(show.attend, show.capacity), dollars(show.tickets), dollars(show.tvIncome),
                    number(show.rating), dollars(show.profit)});
    }

    // Takes its top from the TV table, so it is made after that table has its rows.
    Table ppv = showsTable(page, tv.bottom() + 2, "Last 5 PPVs", "PPV Price", "PPV Buys");
    for (const PpvHistoryEntry& show : fed.ppvHistory) {
        addShowRow(ppv, show.trend,
                   {show.date, attendanceOf(show.attend, show.capacity), dollars(show.tickets), dollars(show.ppvPrice),
                    millions(show.buys), dollars(show.profit)});
    }
}

} // namespace belltime
