/*
 * Checks how the day and week decide which fed hosts an event and whether it can go ahead.
 * startTodaysEvent works on the whole game state: it counts the fit wrestlers, clears old
 * bookings, sets up the card and returns true, or returns false. A cancelled event leaves a line
 * of news, a history entry and a change in cash.
 */
#include "scripts/shell/rules/day_dispatch.h"
#include "tests/support/new_world.h"

#include <gmock/gmock.h>

namespace belltime {
namespace {

TEST(TheDaysEvent, GoesAheadOnlyWithEnoughFitWrestlers) {
    struct Case {
        Day day;
        int week;
        FedId host;
        int fitNeeded;
        SegmentType secondSlot;
    };
    const Case cases[] = {
        {Day::mon, 1, zuz, 10, SegmentType::promo}, {Day::thu, 2, ruv, 10, SegmentType::promo},
        {Day::sat, 4, zaz, 10, SegmentType::promo}, {Day::sun, 2, zaz, 16, SegmentType::match},
        {Day::sun, 3, ruv, 16, SegmentType::match}, {Day::sun, 4, zuz, 16, SegmentType::match},
    };
    for (const Case& c : cases) {
        NewWorld world;
        GameState& game = world.game;
        game.dayText = c.day;
        game.week = c.week;
        leaveFit(game, c.host, c.fitNeeded);
        game.fed[c.host].injuredWrestlers = 99; // the count is made afresh
        // Leftovers of an earlier booking, on a wrestler and on a match, which starting the event
        // has to clear.
        world.at(1, c.host).matchBooked = game.bookedMatch[3].noDQ = true;

        ASSERT_TRUE(startTodaysEvent(game));
        EXPECT_EQ(game.activeFed, c.host);
        EXPECT_EQ(game.bookedMatch[2].bookedSegmentType, c.secondSlot);
        EXPECT_FALSE(world.at(1, c.host).matchBooked || game.bookedMatch[3].noDQ);

        // One man short of the limit, 9 instead of 10 or 15 instead of 16, cancels the event and
        // leaves exactly one line of news.
        leaveFit(game, c.host, c.fitNeeded - 1);
        EXPECT_FALSE(startTodaysEvent(game));
        EXPECT_THAT(game.dailyNewsTransfer, testing::ElementsAre(testing::HasSubstr(game.fed[c.host].shortName)));
    }
}

// False alone does not mean a cancelled event: here there is none to cancel, and so no news.
TEST(TheDaysEvent, IsNoneOnTheFirstSunday) {
    NewWorld world;
    world.game.dayText = Day::sun;
    EXPECT_FALSE(startTodaysEvent(world.game));
    EXPECT_TRUE(world.game.dailyNewsTransfer.empty());
}

TEST(ACancelledEvent, CostsByTheLastCrowdAndEntersTheHistory) {
    NewWorld world;
    Fed& fed = world.game.fed[zuz];
    leaveFit(world.game, zuz, 0);
    fed.cash = 0;
    fed.eventHistory[1] = {.rating = 2.35, .attend = 100, .tvIncome = 4000};
    fed.ppvHistory[1] = {.buys = 1, .attend = 100};

    ASSERT_FALSE(startTodaysEvent(world.game));
    // The television income of 1000 less a cost of 775 leaves 225. The Sunday event below has the
    // same last crowd of 100 and no such income, so it loses the full 775.
    EXPECT_EQ(fed.eventHistory[1], (EventHistoryEntry{1.76, "Wk 1 Jan 2021", Trend::falling, 225, 0, 0, 0, 1000}));
    // The new entry goes in at place 1 and pushes the older one down to place 2.
    EXPECT_EQ(fed.eventHistory[2].rating, 2.35);

    world.game.dayText = Day::sun;
    world.game.week = 4;
    ASSERT_FALSE(startTodaysEvent(world.game));
    EXPECT_EQ(fed.ppvHistory[1], (PpvHistoryEntry{0, "Jan 2021", Trend::falling, -775}));
    EXPECT_EQ(fed.cash, 225 - 775);
    EXPECT_EQ(fed.totalEventsHeld + fed.totalPPVsHeld, 0);
}

} // namespace
} // namespace belltime
