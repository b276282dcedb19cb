/*
 * Walks one fixed route through the screens twice, first with very long names and figures, then
 * with nobody left in the player's fed. Each test prepares the game state and hands it to
 * takeTour, which taps the buttons in turn and checks the scene each one opens. A stop starts from
 * the screen the one before it opened, so the order of the list matters when stops are added or
 * removed.
 */
#include "scripts/calendar/rules/departures.h"
#include "scripts/screens/rules/feuds.h"
#include "scripts/shell/rules/text.h"
#include "tests/screens/reading.h"

#include <set>

namespace belltime {
namespace {

// The button is tapped on the previous stop's screen, and the scene is the one that must then be
// open.
struct Stop {
    std::string_view button;
    std::string_view scene;
};

// From the hub, through every screen of the rosters and the league that needs no wrestler on the player's roster.
constexpr Stop tour[] = {
    {"Fed\nCharts", "display_fed_event_chart"},
    {"Top\nPPVs", "display_fed_ppv_chart"},
    {"All-Time\nTops", "display_fed_all_time_chart"},
    {"Top\nEvents", "display_fed_event_chart"},
    {"Main\nMenu", "game"},
    {"World\nRecords", "display_records"},
    {"Main\nMenu", "game"},
    {"Feds", "list_feds"},
    {"Roster", "show_roster"},
    {"Fed\nStats", "show_fed_company_stats"},
    {"Past\nEvents", "show_fed_company_events"},
    {"Finances", "show_fed_company_finances"},
    {"Roster\n21-30", "show_roster"},
    {"Finances", "show_fed_company_finances"},
    {"Feds", "list_feds"},
    {"Feuds", "show_fed_feuds"},
    {"Edit", "edit_fed_feud"},
    {"Feds", "list_feds"},
    {"List", "show_free_agents"},
    {"Stats", "show_fed_stats"},
    {"Edit\nWrestler", "show_edit_wrestler"},
    {"Cancel\nChanges", "show_fed_stats"},
    {"Feds", "list_feds"},
    {"Champions", "display_champions"},
    {"Stats", "show_stats"},
    {"Rank\n1-10", "display_rankings"},
    {"Stats", "show_stats"},
    {"Champions", "display_champions"},
    {"Main\nMenu", "game"},
};

void takeTour(Playtest& player, std::string_view name) {
    // The hub counts as inspected from the start, so coming back to it adds no inspection.
    std::set<std::string_view> inspected{"game"};
    for (const Stop& stop : tour) {
        // A failed ASSERT leaves only this function; the calling test goes on with whatever
        // follows the tour.
        ASSERT_EQ(player.tap(stop.button).scene(), stop.scene) << "after " << stop.button;
        // insert reports true only for a new scene, so one visited again is not inspected twice.
        // The name in front keeps the two tours' inspections apart.
        if (inspected.insert(stop.scene).second) player.inspect(concat(name, "_", stop.scene));
    }
}

void giveTheWorstOfEverything(Fed& fed, const std::string& mainEvent) {
    // The minus sign adds to the width, so a loss is wider than a profit of the same size.
    constexpr Money loss = -99'999'999'999;
    fed.cash = fed.totalYearProfit = fed.totalYearProfitPast = loss;
    fed.monthlyWages = 10'000'000;
    fed.tvEventProfitMonth = fed.ppvProfitMonth = fed.totalProfitMonth = ByMonth<Money>::filledWith(loss);
    fed.wageBillMonth = ByMonth<Money>::filledWith(fed.monthlyWages);
    for (auto& show : fed.eventHistory)
        show = {10.25, "Wk 4 May 2030", Trend::falling, loss, 100000, 100000, 199.5, 1e7};
    for (auto& show : fed.ppvHistory) show = {10.125, "May 2030", Trend::falling, loss, 100000, 100000, 199.5, 99.5};
    fed.topEventMainEvent = fed.topPPVMainEvent = mainEvent;
    fed.topEventDate = "Wk 4 May 2030";
    fed.topPPVBuys = 10.125;
}

TEST(Tour, EveryScreenHoldsTheWidestData) {
    auto player = Playtest::newGame("ZUZ");
    GameState& game = player.game();
    const std::string name = "WWWWWWWWWWWW MMMMMMMMMMMM";
    const std::string team = concat(name, " (W)(IC) & ", name, " (W)(IC)");
    // This covers the free agents and the other feds as well, so it does not matter whose row a
    // screen shows.
    for (Wrestler& wrestler : game.wrestler) {
        wrestler.name = name;
        wrestler.currentWorld = wrestler.currentInter = wrestler.isInjured = true;
        wrestler.wins = wrestler.losses = wrestler.draws = 888;
        wrestler.heat = 18.88;
        for (MatchHistoryEntry& match : wrestler.history) {
            match = {team,  WinLoss::draw, Finish::doubleCountout, "Tag w/ " + name, 4, Month::may, 2030,
                     18.88, "RUV PPV"};
        }
    }
    for (Fed& fed : game.fed) giveTheWorstOfEverything(fed, concat(team, " v ", team));
    for (WorldRecord& record : game.worldRecord) record = {name, 4, Month::may, 2030, 8888, 99, 99, 99};
    // Slot 1 is the one the tour's Edit button opens, so the editor is seen with an active feud
    // and two long names.
    startFeud(game, FeudSlot{1}, game.fed[zuz].currentWorld, wrestlerIn(player, zuz, 30).licenseNo);
    takeTour(player, "widest");
}

TEST(Tour, EveryScreenWorksForAFedWithNobodyLeft) {
    auto player = Playtest::newGame("ZUZ");
    GameState& game = player.game();
    while (game.fed[zuz].wrestlers > 0) {
        // The rest close up after each departure, so place 1 always holds the next one to go. The
        // reference is to the wrestler himself and stays right after he has left the block.
        Wrestler& leaver = wrestlerIn(player, zuz, 1);
        vacateTitles(leaver, game.fed[zuz]);
        removeFromBlock(game, zuz, leaver.licenseNo);
        leaver.fed = freeAgency;
        // The 30 who leave join 410 free agents, which stays within the 500 places of that list.
        appendToBlock(game, freeAgency, leaver.licenseNo);
    }
    takeTour(player, "empty");

    player.tap("Feds").tap("Stats");
    EXPECT_TRUE(seesRow(player, {"Hottest Wrestler:", "-", "Coldest Wrestler:", "-"}));
    // With both corners empty, the start button must leave the feud inactive.
    player.tap("Feds").tap("Feuds").tap("Edit").tap("Start\nFeud");
    EXPECT_TRUE(seesRow(player, {"---", "---", "Feud Active: No"}));
}

} // namespace
} // namespace belltime
