/*
 * Draws the summary of the active fed: counts, the hottest and coldest wrestlers, the best shows,
 * and two tables of past shows side by side. The sections are stacked by passing the bottom of one
 * as the top of the next, so their order in `show_fed_company_stats` is their order on the screen.
 * They only read the world, through `page.game` and the fed.
 */
#include "scripts/screens/rules/list_wording.h"
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/columns.h"
#include "scripts/screens/ui/company.h"
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

constexpr double labelWidth = 220;
// With the label column this makes 220 + 1020 = 1240. The column widths in `addCounts` and
// `addBestShows` also add up to 1240, which keeps the sections equally wide.
constexpr double valuesWidth = 1020;

TableShape lines(double top, double rowHeight = 37) {
    return {.top = top, .rowHeight = rowHeight, .textSize = 24, .fit = Fit::wrapAndShrink};
}

std::string nameAndBuzz(const World& world, WrestlerId id) {
    // `nobody` is tested before the id is used as an index, and shows as a dash.
    return id == nobody ? "-" : concat(world.wrestler[id].name, " (", world.wrestler[id].heat, ")");
}

// Each of these starts at `top` and says where it ends.

double addCounts(const Page& page, const Fed& fed, double top) {
    Table table(page, lines(top),
                {labelColumn(labelWidth), valueColumn(200), labelColumn(200), valueColumn(160), labelColumn(240),
                 valueColumn(220)});
    // The number in brackets after the roster size is that of the pending wrestlers.
    table.addRow({"Roster Size:", concat(fed.wrestlers, " (", fed.pendingWrestlers, ")"),
                  "Injured:", concat(fed.injuredWrestlers), "Monthly Wages:", dollars(fed.monthlyWages)});
    // Fills four of the six columns; the last pair has nothing in this row.
    table.addRow({"Events Held:", concat(fed.totalEventsHeld), "PPVs Held:", concat(fed.totalPPVsHeld)});
    return table.bottom();
}

double addHottestAndColdest(const Page& page, const Fed& fed, double top) {
    Table table = labelledValues(page, lines(top), labelWidth, valuesWidth);
    table.addRow({"Hottest Wrestler:", nameAndBuzz(page.game, hottestWrestler(page.game, fed.index))});
    table.addRow({"Coldest Wrestler:", nameAndBuzz(page.game, coldestWrestler(page.game, fed.index))});
    return table.bottom();
}

double addBestShows(const Page& page, const Fed& fed, double top) {
    // Rows are 50 high here in place of the usual 37, which gives a long main event more room to
    // wrap.
    Table table(page, lines(top, 50),
                {labelColumn(labelWidth), valueColumn(200), valueColumn(710), {"", 110, Align::right}});
    table.addRow({"Best Ever TV:", fed.topEventDate, fed.topEventMainEvent, concat("(", fed.topEventRating, ")")});
    table.addRow({"Best Ever PPV:", fed.topPPVDate, fed.topPPVMainEvent, concat("(", fed.topPPVBuys, ")")});
    return table.bottom();
}

void addLastShows(const Page& page, const Fed& fed, double top) {
    // Both tables share the same top and shape, and differ in their title, the heading of the
    // middle column and their centre.
    const auto tableOf = [&](const char* title, const char* measure, double centre) {
        return titledTable(page, title,
                           {.top = top, .rowHeight = 41, .textSize = 26, .headerHeight = 39, .centre = centre},
                           {{"Date", 230, Align::left}, {measure, 140, Align::right}, {"Profit", 234, Align::right}});
    };
    // Each table is 230 + 140 + 234 = 604 wide and the centres are 2 * 318 = 636 apart, so 32 is
    // left between them. Wider columns need a larger distance here.
    constexpr double fromCentre = 318;

    Table tv = tableOf("Last 5 TV Shows", "Rating", centreX - fromCentre);
    for (const EventHistoryEntry& show : fed.eventHistory) {
        addShowRow(tv, show.trend, {show.date, number(show.rating), dollars(show.profit)});
    }
    Table ppv = tableOf("Last 5 PPVs", "Buys", centreX + fromCentre);
    for (const PpvHistoryEntry& show : fed.ppvHistory) {
        addShowRow(ppv, show.trend, {show.date, millions(show.buys), dollars(show.profit)});
    }
}

} // namespace

void scenes::show_fed_company_stats(Page& page) {
    const Fed& fed = page.game.fed[page.game.activeFed];
    companyFrame(page, companyStats);
    double top = addCounts(page, fed, belowCompanyHeader);
    top = addHottestAndColdest(page, fed, top);
    top = addBestShows(page, fed, top);
    // Nothing is placed below these tables, so `addLastShows` has no bottom to return.
    addLastShows(page, fed, top + 8);
}

} // namespace belltime
