/*
 * Builds a chart screen: a table for each type of show, stacked down the page, and a bar that
 * leads to the other charts. The period chooses the look of the tables and, together with the
 * type, the rows that `buildChartRows` returns. The type also decides whether the last column is a
 * rating or buys.
 */
#include "scripts/screens/ui/chart.h"

#include "scripts/screens/rules/list_wording.h"
#include "scripts/screens/ui/columns.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

struct ChartLink {
    const char* label;
    std::string_view module;
};

constexpr ChartLink charts[] = {
    {"Top\nEvents", "display_fed_event_chart"},
    {"Top\nPPVs", "display_fed_ppv_chart"},
    {"All-Time\nTops", "display_fed_all_time_chart"},
};

struct ChartLook {
    const char* detailHeading;
    double detailWidth;
    double rowHeight;
};

constexpr ChartLook recentLook{"Attendance (Capacity)", 400, 56};
// A main event needs more room than an attendance, so its column is wider and its rows higher. The
// whole table is then 60 + 170 + 230 + 640 + 140 = 1240 wide, against 1000 for the recent one.
constexpr ChartLook allTimeLook{"Main Event", 640, 80};

Table chartTable(const Page& page, double top, EventType type, ChartPeriod period) {
    const bool isTv = type == EventType::tv;
    const ChartLook& look = period == ChartPeriod::recent ? recentLook : allTimeLook;
    const auto column = [](const char* heading, double width) {
        return Column{heading, width, Align::centre, textColourWhite};
    };
    Table table(page, {.top = top, .rowHeight = look.rowHeight, .headerHeight = 50, .fit = Fit::wrapAndShrink},
                {labelColumn(60), column(isTv ? "Event" : "PPV", 170), column("Date", 230),
                 column(look.detailHeading, look.detailWidth), column(isTv ? "Rating" : "Buys", 140)});

    int place = 0;
    for (const ChartRow& row : buildChartRows(page.game, type, period)) {
        // Places follow the order of the rows and start at 1, as the count goes up before it is
        // used. `row.key` is worded as a rating for TV and as millions of buys for PPV.
        table.addRow(
            {placeLabel(++place), row.label, row.date, row.detail, isTv ? number(row.key) : millions(row.key)});
    }
    return table;
}

} // namespace

void chartScreen(Page& page, std::string_view module, ChartPeriod period, std::initializer_list<EventType> types) {
    constexpr double betweenTables = 28;
    page.background("wrestling_fed_rankings_bkgnd.jpg");
    double top = 14;
    // Each table starts 28 below the one before, so the order of `types` is the order down the
    // page.
    for (const EventType type : types) top = chartTable(page, top, type, period).bottom() + betweenTables;

    std::vector<Command> bar;
    for (const ChartLink& chart : charts) {
        // The chart on screen gets no button. `module` must be spelled as in `charts`, or all
        // three would appear.
        if (chart.module != module) bar.push_back({chart.label, page.linkTo(chart.module)});
    }
    bar.push_back(page.mainMenu());
    bottomButtonBar(page, bar);
}

} // namespace belltime
