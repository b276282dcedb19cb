/*
 * Opens the league's screens from the main menu and checks the rows and colours they show for
 * companies, charts, rankings, champions and records. Each test writes known figures straight into
 * a new game before tapping through to the screen, so the figures need not come from played shows.
 * Empty entries are checked along with filled ones, as each screen has its own way of showing that
 * nothing is there.
 */
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/titles.h"
#include "tests/screens/reading.h"

namespace belltime {
namespace {

// ZAZ after a few shows.
Playtest withSomeHistory() {
    auto player = Playtest::newGame("ZUZ");
    Fed& fed = player.game().fed[zaz];
    fed.cash = 1234567;
    fed.monthlyWages = 765000;
    // Pushing to the front makes the last show added the first in the history, so shows go in from
    // oldest to newest.
    fed.eventHistory.pushFront({1.25, "Wk 1 Feb 2021", Trend::level, 40100, 900, 1000, 10, 20000});
    // A loss with a rising trend, like the profit with a falling trend below, lets the tests tell
    // colouring by trend from colouring by sign.
    fed.eventHistory.pushFront({2.5, "Wk 2 Feb 2021", Trend::rising, -500, 4200, 5000, 12.5, 30000});
    fed.ppvHistory.pushFront({1.234, "Jan 2021", Trend::falling, 880000, 9000, 10000, 40, 29.5});
    fed.topEventRating = 2.5;
    fed.topEventDate = "Wk 2 Feb 2021";
    fed.topEventMainEvent = "Rex Steel (W) v Al Bell";
    fed.topPPVBuys = 1.234;
    fed.topPPVDate = "Jan 2021";
    fed.topPPVMainEvent = "Bo Diamond v Rex Steel (W)";
    return player;
}

TEST(CompanyScreens, ShowTheFedsShowsColouredByTrend) {
    auto player = withSomeHistory();
    // The test expects the last of the 30 on the roster to be the coldest wrestler.
    const Wrestler& last = wrestlerIn(player, zaz, 30);
    player.tap("Feds").tap("Stats", 2).inspect("show_fed_company_stats");
    EXPECT_TRUE(seesRow(player, {"Duzideri Zadadodev Ozodovovu (ZAZ)", "Cash: $1234567"}));
    EXPECT_TRUE(seesRow(player, {"Roster Size:", "30 (0)", "Injured:", "0", "Monthly Wages:", "$765000"}));
    EXPECT_TRUE(seesRow(player, {"Coldest Wrestler:", concat(last.name, " (", last.heat, ")")}));
    EXPECT_TRUE(seesRow(player, {"Best Ever PPV:", "Jan 2021", "Bo Diamond v Rex Steel (W)", "(1.234)"}));
    // The month after the only pay-per-view has no entry, so it shows dashes and zeros.
    EXPECT_TRUE(seesRow(player, {"Jan 2021", "1.234m", "$880000", "--- ----", "0m", "$0"}));

    player.tap("Past\nEvents").inspect("show_fed_company_events");
    EXPECT_TRUE(seesRow(player, {"Wk 2 Feb 2021", "4200 (5000)", "$12.5", "$30000", "2.5", "$-500"}));
    EXPECT_TRUE(seesRow(player, {"Jan 2021", "9000 (10000)", "$40", "$29.5", "1.234m", "$880000"}));
    // Here the trend decides: the loss is green because it was rising, the profit red because it
    // was falling, and a level trend is yellow. An entry with no show behind it is white.
    EXPECT_EQ(player.colourOf("$-500"), textColourGreen);
    EXPECT_EQ(player.colourOf("$880000"), textColourRed);
    EXPECT_EQ(player.colourOf("$40100"), textColourYellow);
    EXPECT_EQ(player.colourOf("0m"), textColourWhite);
}

TEST(CompanyScreens, ShowTheMonthsWithProfitsColouredBySign) {
    auto player = Playtest::newGame("ZUZ");
    player.game().month = Month::mar;
    Fed& fed = player.game().fed[zuz];
    // The month's parts add up, -1 + 901 - 700 = 200, but the total is set by hand below and not
    // worked out from them.
    fed.tvEventProfitMonth[Month::feb] = -1;
    fed.ppvProfitMonth[Month::feb] = 901;
    fed.rosterSizeMonth[Month::feb] = 29;
    fed.wageBillMonth[Month::feb] = 700;
    fed.totalProfitMonth[Month::feb] = fed.totalYearProfit = 200;
    fed.totalYearProfitPast = -30;

    player.tap("Feds").tap("Stats").tap("Finances").inspect("show_fed_company_finances");
    EXPECT_TRUE(player.sees("Monthly Finances 2021 (Last Updated: Mon Wk 1 Mar)"));
    EXPECT_TRUE(seesRow(player, {"Feb", "$-1", "$901", "29", "$700", "$200", "Mar"}));
    EXPECT_TRUE(seesRow(player, {"Total Profit This Year:", "$200", "Total Profit Last Year:", "$-30"}));
    // On this screen the sign decides: below zero is red, above is green and zero is yellow. The
    // wage bill is yellow although it is not zero.
    EXPECT_EQ(player.colourOf("$-1"), textColourRed);
    EXPECT_EQ(player.colourOf("$901"), textColourGreen);
    EXPECT_EQ(player.colourOf("$700"), textColourYellow);
    EXPECT_EQ(player.colourOf("$0"), textColourYellow);
}

TEST(ChartScreens, ListTheBestShowsFirst) {
    auto player = withSomeHistory();
    player.tap("Fed\nCharts").inspect("display_fed_event_chart");
    EXPECT_TRUE(seesRow(player, {"Rating", "1.", "ZAZ TV", "Wk 2 Feb 2021", "4200 (5000)", "2.5"}));
    player.tap("Top\nPPVs");
    EXPECT_TRUE(seesRow(player, {"Buys", "1.", "ZAZ PPV", "Jan 2021", "9000 (10000)", "1.234m"}));
    player.tap("All-Time\nTops").inspect("display_fed_all_time_chart");
    EXPECT_TRUE(seesRow(player, {"Rating", "1.", "ZAZ TV", "Wk 2 Feb 2021", "Rex Steel (W) v Al Bell", "2.5"}));
    // A company without a pay-per-view keeps its place in the chart, with dashes for the date and
    // the main event.
    EXPECT_TRUE(seesRow(player, {"3.", "RUV PPV", "--- ----", "--- v ---", "0m", "Top\nEvents", "Top\nPPVs"}));
}

TEST(TopTen, ShowsTheLastRankingWithTodaysFigures) {
    auto player = Playtest::newGame("RUV");
    GameState& game = player.game();
    const struct {
        FedId fed;
        double heat;
        const char* fedShown;
        Colour ofName;
        Colour ofBuzz;
    } rows[] = {
        {ruv, 6.99, "RUV", textColourYellow, textColourRed},
        {zuz, 7, "ZUZ", textColourWhite, textColourOrange},
        {freeAgency, 12.99, "-", textColourWhite, textColourOrange},
        {zaz, 13, "ZAZ", textColourWhite, textColourGreen},
    };
    int place = 0;
    for (const auto& row : rows) {
        Wrestler& wrestler = wrestlerIn(player, row.fed, 20);
        wrestler.heat = row.heat;
        // The places run from the lowest heat to the highest, so a screen that sorted by today's
        // heat would fail. The stored ranking keeps its order while the figures beside it are
        // current.
        game.rankingSlot[++place] = wrestler.licenseNo;
    }
    // An empty slot still gets its row, with a dash for the name and nothing after the buzz label.
    game.rankingSlot[10] = nobody;

    player.tap("Top 10\nPopular\nWrestlers").inspect("display_rankings");
    place = 0;
    for (const auto& row : rows) {
        const std::string& name = wrestlerIn(player, row.fed, 20).name;
        const std::string buzz = concat("Fan Buzz: ", row.heat);
        EXPECT_TRUE(seesRow(player, {concat(++place, "."), name, buzz, row.fedShown, "Stats"}));
        EXPECT_EQ(player.colourOf(concat(place, ".")), row.ofName);
        EXPECT_EQ(player.colourOf(name), row.ofName);
        EXPECT_EQ(player.colourOf(buzz), row.ofBuzz);
    }
    EXPECT_TRUE(seesRow(player, {"10.", "-", "Fan Buzz: ", "-", "Champions"}));
    // The buttons count from zero, so 2 is the third one, which belongs to slot 3.
    EXPECT_EQ(player.tap("Stats", 2).game().statsIndex, game.rankingSlot[3]);
}

TEST(Champions, AVacantTitleHasNoProfile) {
    auto player = Playtest::newGame("ZUZ");
    Wrestler& champion = wrestlerIn(player, ruv, 7);
    champion.heat = 12.5;
    awardTitle(player.game(), ruv, Title::intercontinental, champion.licenseNo);
    // Clearing the holder on the company is enough to leave the title vacant; the screen then
    // shows a dash where the champion's heat would be.
    player.game().fed[ruv].currentWorld = nobody;

    player.tap("Champions").inspect("display_champions");
    EXPECT_TRUE(seesRow(player, {"RUV World Champion:", "Vacant", "-", "RUV IC Champion:", champion.name, "12.5"}));
    EXPECT_EQ(player.tap("Stats", 2).game().statsIndex, champion.licenseNo);
}

TEST(Records, ShowFiguresAgesAndRecordsNotYetSet) {
    auto player = Playtest::newGame("ZUZ");
    player.game().worldRecord[Record::mostPopular] = {"Rex Steel", 3, Month::mar, 2021, 15.5};
    // The plain figure is 0 here, and the age is held in the three numbers after it, 54, 11 and 3.
    // The screen shows the age and not the zero.
    player.game().worldRecord[Record::oldest] = {"Al Bell", 1, Month::may, 2022, 0, 54, 11, 3};
    player.tap("World\nRecords").inspect("display_records");
    EXPECT_TRUE(seesRow(player, {"Most Popular\nWrestler Ever:", "Rex Steel", "15.5", "Date Set:", "Wk 3 Mar 2021"}));
    // A record not yet set is shown as vacant, with zeros for its figure, week, month and year.
    EXPECT_TRUE(seesRow(player, {"Most Matches:", "Vacant", "0", "Date Set:", "Wk 0 0 0"}));
    EXPECT_TRUE(seesRow(player, {"Oldest Wrestler:", "Al Bell", "54 yrs 11 months 3 weeks"}));
}

} // namespace
} // namespace belltime
