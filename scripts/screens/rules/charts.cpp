/*
 * Picks the rows of a chart in three steps: gather the candidates, sort them by rating or buys,
 * and keep the first ten. A recent chart gathers several shows per fed, an all-time chart one.
 */
#include "scripts/screens/rules/charts.h"

#include "scripts/screens/rules/list_wording.h"
#include "scripts/shell/rules/rankings.h"
#include "scripts/shell/rules/wording.h"

namespace belltime {
namespace {

constexpr std::size_t chartLength = 10;

ChartRow recentShow(const Fed& fed, EventType type, int age) {
    // Generic, so that both histories can share it; only the key differs, the rating for TV and
    // the buys for PPV.
    const auto rowOf = [&](const auto& show, double key) {
        return ChartRow{eventLabel(fed, type), show.date, attendanceOf(show.attend, show.capacity), key};
    };
    if (type == EventType::tv) return rowOf(fed.eventHistory[age], fed.eventHistory[age].rating);
    return rowOf(fed.ppvHistory[age], fed.ppvHistory[age].buys);
}

ChartRow bestShow(const Fed& fed, EventType type) {
    if (type == EventType::tv) {
        return {eventLabel(fed, type), fed.topEventDate, fed.topEventMainEvent, fed.topEventRating};
    }
    return {eventLabel(fed, type), fed.topPPVDate, fed.topPPVMainEvent, fed.topPPVBuys};
}

std::vector<ChartRow> candidates(const World& world, EventType type, ChartPeriod period) {
    std::vector<ChartRow> rows;
    if (period == ChartPeriod::allTime) {
        for (const Fed& fed : world.fed) rows.push_back(bestShow(fed, type));
        return rows;
    }
    // Age is the outer loop so that the rows start out in the order that settles ties: all feds'
    // latest shows, then the next older ones. The keys come from the TV history but index the PPV
    // history too, so both must have the same range.
    for (const int age : decltype(Fed::eventHistory)::keys()) {
        for (const Fed& fed : world.fed) rows.push_back(recentShow(fed, type, age));
    }
    return rows;
}

} // namespace

std::vector<ChartRow> buildChartRows(const World& world, EventType type, ChartPeriod period) {
    std::vector<ChartRow> rows = candidates(world, type, period);
    gnomeSortDescending(rows, [](const ChartRow& row) { return row.key; });
    // Cut only after sorting, and only when too long, as resize would fill a short chart with
    // blank rows. With four feds of five shows each, 20 rows become 10.
    if (rows.size() > chartLength) rows.resize(chartLength);
    return rows;
}

} // namespace belltime
