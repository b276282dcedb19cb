/*
 * Plays whole events through the screens by touch, from booking or the computer's card to the
 * results, the finances and the next day. Booker and Playtest drive the scenes, while the tests
 * keep references into the live game to compare what is shown with what is stored. Buttons that
 * run or settle something are hit with several fingers at once, since a step taken twice would
 * count a segment or pay a profit twice. Other tests write chosen figures into the game between
 * two screens, so that random matches cannot disturb the expected text.
 */
#include "scripts/shell/rules/text.h"
#include "tests/events/booker.h"
#include "tests/screens/reading.h"

namespace belltime {
namespace {

using enum EventType;

constexpr Point middle = platform::contentArea.centre();

// Sits through every screen of an attended card, and gives the number of matches that were introduced.
int attendToTheEnd(Playtest& player) {
    int matches = 0;
    // The limit of 40 screens ends the loop if a scene stops moving on; the caller's check of the
    // scene then fails, instead of the test hanging.
    for (int screens = 0; screens < 40 && player.scene() != "fed_event_show_results"; ++screens) {
        // This button marks a match being introduced. Other segments pass by way of Continue and
        // are not counted.
        if (player.canTap("Sim\nFight")) {
            ++matches;
            player.tap("Sim\nFight");
        } else if (player.scene() == "post_fight_tasks") {
            player.touch(middle);
        } else {
            player.tap("Continue");
        }
    }
    return matches;
}

// Several fingers, all down before the game's next frame.
void hammer(Playtest& player, Point point) {
    player.harness().look(point);
    // Each touch has its own finger number, and no frame runs between them, so all three reach the
    // same screen before it can change.
    for (int finger = 0; finger < 3; ++finger) player.harness().app().touchBegan(point, finger);
    player.wait(1);
}

void hammer(Playtest& player, std::string_view label) {
    const std::optional<Point> button = player.harness().find(label);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(button) << label << " on " << player.scene();
    hammer(player, *button);
}

// The strict comparison lets men of equal heat stand in either order.
bool isHottestFirst(const World& world, std::span<const WrestlerId> list) {
    return std::is_sorted(list.begin(), list.end(), [&](WrestlerId one, WrestlerId other) {
        return world.wrestler[one].heat > world.wrestler[other].heat;
    });
}

// One way for an evening to go. The name also labels the inspected screens, and isPlayers decides
// whether ZUZ belongs to the player or to the computer.
struct Night {
    const char* name;
    EventType type;
    int fit;
    bool isPlayers;
    bool attends;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Night.
// Without it a failure would not show the night's name.
void PrintTo(const Night& night, std::ostream* out) {
    *out << night.name;
}

class WholeEvent : public testing::TestWithParam<Night> {};

// Follows one night from card to daily update. The settlement is checked from two sides: the count
// of events held must be exactly one, and the cash must have moved by exactly one profit.
TEST_P(WholeEvent, IsBookedRunAndSettledOnceByTouch) {
    const Night& night = GetParam();
    // As RUV the player has no hand in ZUZ's card, so the computer books it.
    Booker player(night.type, night.isPlayers ? "ZUZ" : "RUV");
    leaveFit(player.game(), zuz, night.fit);
    // These references follow the game as it runs, whereas cash is a copy taken before the event.
    const GameState& game = player.game();
    const Fed& fed = player.zuzFed();
    const Money cash = fed.cash;

    if (night.isPlayers) {
        player.openBooking().bookDownTo(1, true);
    } else {
        player.tap("Advance\nGame").tap("Continue");
    }
    EXPECT_TRUE(player.inspect(concat("show_card_", night.name)).sees(concat("ZUZ ", night.type, " Event")));
    for (const BookedSegment& each : game.bookedMatch) {
        EXPECT_TRUE(seesRow(player, {each.textMatchHeader, each.textMatchLineUp}));
    }
    EXPECT_LT(player.boxOf(game.bookedMatch[8].textMatchLineUp).y, player.boxOf(game.bookedMatch[1].textMatchLineUp).y);

    hammer(player, night.attends ? "Attend\nEvent" : "Sim\nEvent");
    // TV gives three of its eight slots to promos. A simulated event is already at the results, so
    // there the count is 0.
    const int matches = night.type == tv ? 5 : 8;
    EXPECT_EQ(attendToTheEnd(player), night.attends ? matches : 0);
    ASSERT_EQ(player.scene(), "fed_event_show_results");
    player.inspect(concat("results_", night.name));
    for (const BookedSegment& segment : game.bookedMatch) EXPECT_TRUE(player.sees(segment.textMatchResult));
    // A lone dash stands for a segment with nothing in it.
    EXPECT_FALSE(player.sees("-"));
    const std::string rating = night.type == tv ? concat(" --- TV Rating: ", fed.eventHistory[1].rating) : "";
    EXPECT_TRUE(player.sees(concat("Crowd Buzz: ", game.eventHeat, rating)));

    hammer(player, "Continue");
    // Read only now, because leaving the results screen is what settles the event.
    const Money profit = night.type == tv ? fed.eventHistory[1].profit : fed.ppvHistory[1].profit;
    EXPECT_NE(profit, 0);
    // The finances screen appears only for the player's own event; after a computer's event the
    // same touch leads straight to the daily update.
    if (night.isPlayers) {
        player.inspect(concat("finances_", night.name));
        EXPECT_EQ(player.colourOf(dollars(profit)), profit < 0 ? textColourRed : textColourYellow);
        // Checked before the day turns, while no wages can have been paid yet.
        EXPECT_EQ(fed.cash, cash + profit);
        hammer(player, "Continue");
    }
    EXPECT_EQ(player.scene(), "daily_update");
    EXPECT_EQ(fed.totalEventsHeld + fed.totalPPVsHeld, 1);
    const Money wages = night.type == ppv ? fed.monthlyWagesPaid : 0; // the day after ZUZ's PPV is a pay day
    EXPECT_EQ(fed.cash, cash + profit - wages);
    EXPECT_TRUE(isHottestFirst(game, blockOf(game, zuz).first(30))); // the day's signings stand below them
    EXPECT_TRUE(isHottestFirst(game, game.rankingSlot.slice(1, 10)));
}

// Ten men for TV and sixteen for a PPV are the smallest rosters that fill every match: five and
// eight singles matches at two men each.
INSTANTIATE_TEST_SUITE_P(
    Nights, WholeEvent,
    testing::Values(Night{"own_tv_attended", tv, 30, true, true}, Night{"own_tv_of_ten", tv, 10, true, false},
                    Night{"own_ppv_attended_of_sixteen", ppv, 16, true, true}, Night{"own_ppv", ppv, 30, true, false},
                    Night{"computer_tv_attended_of_ten", tv, 10, false, true},
                    Night{"computer_tv", tv, 30, false, false}, Night{"computer_ppv_attended", ppv, 30, false, true},
                    Night{"computer_ppv_of_sixteen", ppv, 16, false, false}));

// The rows can be added up by hand. On TV 6164 seats at $22.5 make $138690, and with $144928 and
// $53257 the income is $336875. The costs include the venue's tenth of the gate, $13869, and come
// to $898869, which leaves $-561994.
TEST(EventStatement, SettlesTheVenueAndPricesThatThePlayerChose) {
    const struct {
        // A null value means that the row belongs to the other type of event and its label must
        // not appear at all.
        const char *label, *onTv, *onPpv;
    } rows[] = {
        {"Attendance (Max Capacity):", "6164 (20000)", "18468 (20000)"},
        {"Ticket Price:", "$22.5", "$22.5"},
        {"Gate Receipts:", "$138690", "$415530"},
        {"TV Income:", "$144928", nullptr},
        {"PPV Income:", nullptr, "0.326m @ $45: $14670000"},
        {"Merchandise Sales:", "$53257", "$159564"},
        {"Total Event Income:", "$336875", "$15245094"},
        {"Staff Fees (Non-Wrestlers):", "$360000", "$360000"},
        {"Venue Rent:", "$125000", "$125000"},
        {"Venue Gate Cut (10%)", "$13869", "$41553"},
        {"Production/Advertising:", "$400000", "$10000000"},
        {"Total Event Costs:", "$898869", "$10526553"},
        {"Event Profit/Loss:", "$-561994", "$4718541"},
    };
    for (const EventType type : {tv, ppv}) {
        Booker player(type);
        player.openVenue().tap(forward).tap("+$2.50").tap("Finalise\nVenue");
        if (type == ppv) player.tap("+$10.00").tap("Finalise\nPPV");
        player.bookDownTo(1).tap("Sim\nEvent");

        // However the matches went.
        player.game().eventHeat = 12;
        // Written between the simulation and Continue, because Continue settles the event from
        // these figures. Each type reads its own audience figure, so setting both does no harm.
        player.game().ppvBuyRate = 0.68;
        player.zuzFed().eventHistory[1].rating = 2;
        player.tap("Continue");
        for (const auto& row : rows) {
            const char* value = type == tv ? row.onTv : row.onPpv;
            EXPECT_TRUE(value != nullptr ? seesRow(player, {row.label, value}) : !player.sees(row.label));
        }
    }
}

// Twelve lines are waiting and nine fit, so the list starts at News 4. The last line is made long
// enough to wrap, to test the space as well.
TEST(SegmentNews, ShowsTheLastNineLinesAndCountsTheSegmentOnceHoweverItIsTouched) {
    Booker player(ppv, "RUV");
    player.tap("Advance\nGame").tap("Continue").tap("Attend\nEvent");
    GameState& game = player.game();
    // Puts the card in the middle, with a heat that is easy to recognise in the sum below.
    game.matchRunning = 6;
    game.matchHeat = 10;
    for (int line = 1; line <= 12; ++line) game.matchNewsTransfer.push_back(concat("News ", line));
    game.matchNewsTransfer.back() = "Somebody has suffered a herniated disc in his back during the match, and is not "
                                    "expected to wrestle again for some weeks.";

    player.goTo("post_fight_tasks").inspect("segment_news");
    EXPECT_TRUE(player.sees("News 4"));
    EXPECT_FALSE(player.sees("News 3"));

    hammer(player, middle);
    EXPECT_THAT(std::string(player.scene()), testing::StartsWith("tale_of_tape"));
    // Three touches must still advance the card by one segment only.
    EXPECT_EQ(game.matchRunning, 7);
    // The sum so far is the heat of 10 times a weight of 3 for this slot; counting the segment
    // again would raise it.
    EXPECT_EQ(game.eventHeat, 30);
    EXPECT_TRUE(game.matchNewsTransfer.empty());
    EXPECT_EQ(player.tap("Sim All\nRemaining\nFights").scene(), "fed_event_show_results");
}

// Fills every segment with the longest texts after the event has run, then opens the results
// again, so that the layout is tested at its fullest.
TEST(ResultsScreen, HoldsEightSegmentsOfTheLongestNamesWithExtraLines) {
    Booker player(ppv);
    player.giveWorstNames();
    player.openBooking().bookDownTo(1, true).tap("Sim\nEvent");
    const std::string& name = player.at(1).name;
    for (BookedSegment& segment : player.game().bookedMatch) {
        segment.textMatchHeader = "INTERCONTINENTAL CHAMPIONSHIP MATCH";
        segment.textMatchResultExtra = concat(name, " came to ringside and attacked ", name, " during the match.");
        segment.textMatchOutcome = "by Double Countout";
    }
    EXPECT_TRUE(player.goTo("fed_event_show_results").inspect("results_worst").seesPart("came to ringside"));
}

// After the first tap nothing is touched: each screen has to move on by itself once its wait is
// over.
TEST(AutoPlay, TakesThePlayersOwnEventFromItsSplashToTheDailyUpdate) {
    Booker player(tv);
    player.game().debugAutoPlay = true;
    EXPECT_EQ(player.tap("Advance\nGame").wait(2100).scene(), "fed_event_show_results");
    EXPECT_EQ(player.wait(1000).scene(), "event_finances");
    EXPECT_EQ(player.wait(1000).scene(), "daily_update");
}

} // namespace
} // namespace belltime
