/*
 * Checks how the computer prices an event and books its card for ZUZ. Each test builds a
 * TodaysEvent, adjusts the roster, titles or history, calls the booking rules and reads the result
 * back as roster places, counted from 1. Some tests repeat random bookings many times to find the
 * extremes; others script the draws, so that one exact path through the rules is taken. A scripted
 * test of singles matches also checks that no scripted draw is left over, which shows that the
 * rules asked for as many numbers as expected.
 */
#include "scripts/events/rules/ai_book.h"

#include "scripts/events/rules/pricing.h"
#include "scripts/events/rules/slot_filling.h"
#include "scripts/shell/rules/blocks.h"
#include "tests/events/todays_event.h"

#include <set>

namespace belltime {
namespace {

using enum EventType;
using testing::ElementsAre;

// A faceIndex of 0 keeps face against heel out of the choice of opponents, so the draws alone
// decide who meets whom.
void makeAllTweeners(TodaysEvent& event) {
    for (const WrestlerId id : blockOf(event.game, zuz)) event.game.wrestler[id].faceIndex = 0;
}

// A figure that equals a bound stays in the lower band: a TV rating of 6.6 still charges 95, and
// 6.61 charges 100. Zero is not the lowest band: a PPV figure of 0 gives the Small Arena at 45,
// while 0.003 gives the School Gym at 5.
TEST(ComputerPricing, GoesByTheLastFigureAndTakesBoundsStrictly) {
    const struct {
        EventType type;
        double last;
        const char* venue;
        double ticket, ppvPrice;
    } cases[] = {
        {ppv, 0, "Small Arena", 45, 15},        {ppv, 1.98, "Medium Stadium", 150, 50},
        {ppv, 2.5, "Massive Stadium", 200, 60}, {ppv, 0.003, "School Gym", 5, 2.5},
        {tv, 0, "Large Hall", 25, 0},           {tv, 6.6, "Medium Arena", 95, 0},
        {tv, 6.61, "Medium Arena", 100, 0},     {tv, 0.1, "School Gym", 1, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.last);
        // Entry 1 of either history is the latest event. The conditional below yields a reference,
        // so the figure is written into whichever history belongs to this type.
        TodaysEvent event(expected.type);
        (expected.type == ppv ? event.fed().ppvHistory[1].buys : event.fed().eventHistory[1].rating) = expected.last;
        pickComputerVenueAndPrices(event.game);
        EXPECT_EQ(event.game.eventVeuneType, expected.venue);
        EXPECT_GT(event.game.eventMaximumCapacity, 0);
        EXPECT_EQ(event.game.eventTicketPrice, expected.ticket);
        EXPECT_EQ(event.game.eventTVPPVPrice, expected.ppvPrice);
    }
}

// A tag match needs two men more than a singles match. TV's five matches use up 10 men as singles,
// so 11 leave one spare and no tag match, and 12 allow one. A PPV's eight matches use 16, so 18
// allow one and 20 allow two.
TEST(ComputerCard, FillsEverySlotWithFitWrestlersAndNoMoreTagMatchesThanTheRosterBears) {
    const struct {
        EventType type;
        int fit, mostTagMatches;
    } rosters[] = {{tv, 10, 0}, {tv, 11, 0}, {tv, 12, 1}, {ppv, 16, 0}, {ppv, 18, 1}, {ppv, 20, 2}};
    for (const auto& roster : rosters) {
        TodaysEvent event(roster.type, roster.fit);
        // The highest count over 200 cards must equal the limit, so the test fails if the limit is
        // passed and also if it is never reached.
        int mostSeen = 0;
        for (int card = 0; card < 200; ++card) {
            ASSERT_TRUE(startTodaysEvent(event.game));
            bookComputerCard(event.game, event.random);
            int tagMatches = 0;
            for (const int slot : event.game.bookedMatch.keys()) {
                const std::vector<int> places = event.placesIn(slot);
                ASSERT_THAT(places, testing::Each(testing::Le(roster.fit)));
                // A set drops duplicates, so equal sizes mean that nobody stands twice in the same
                // slot.
                ASSERT_EQ(std::set(places.begin(), places.end()).size(), places.size());
                ASSERT_EQ(places.size() >= 2, isMatchSlot(event.game, slot));
                if (places.size() == 4) ++tagMatches;
            }
            mostSeen = std::max(mostSeen, tagMatches);
        }
        EXPECT_EQ(mostSeen, roster.mostTagMatches) << roster.fit;
    }
}

// The search for a free man has to give up at some point, or this test would never finish. Rosters
// of 3 and 1 are also smaller than the four places of a tag match.
TEST(ComputerCard, EndsEvenWithNobodyFit) {
    for (const int rosterSize : {30, 3, 1}) {
        TodaysEvent event(tv);
        leaveFit(event.game, zuz, 0);
        event.fed().wrestlers = rosterSize;
        bookComputerCard(event.game, event.random);
        // Called directly because bookComputerCard books no tag match for a thin roster; the test
        // above expects none from ten fit men.
        aiBookTag(event.game, event.random, 1);
        for (const BookedSegment& segment : event.game.bookedMatch) EXPECT_NE(segment.textMatchLineUp, "-");
    }
}

// The pairs are the lowest and highest place that each slot may draw, with slot 1 first: slot 1
// draws from 10 to 30 and slot 8 from 1 to 6. Both ends must turn up within 300 draws.
TEST(ComputerCard, DrawsEachSlotFromItsOwnStretchOfTheRoster) {
    TodaysEvent event(tv);
    makeAllTweeners(event);
    const std::pair<int, int> stretch[] = {{10, 30}, {1, 15}, {10, 20}, {1, 10}, {3, 15}, {1, 10}, {1, 6}, {1, 6}};
    for (const int slot : event.game.bookedMatch.keys()) {
        std::set<int> seen;
        for (int draw = 0; draw < 300; ++draw) {
            // Frees the men of the previous draw. Otherwise the stretch would run out of unbooked
            // men and the rules would ease their terms.
            clearMatchBookings(event.game, zuz);
            (isMatchSlot(event.game, slot) ? aiBookSingles : aiBookPromo)(event.game, event.random, slot);
            for (const int place : event.placesIn(slot)) seen.insert(place);
        }
        EXPECT_EQ(std::pair(*seen.begin(), *seen.rbegin()), stretch[slot - 1]) << slot;
    }
}

// Place 1 is the red corner with a faceIndex of 10. Against him -7 is accepted at once, but -6
// only after seventy refused draws. After a hundred, a man who is already booked will do as well,
// but never the red man himself.
TEST(ComputerSingles, EasesItsTermsForTheBlueCornerAfterSeventyDrawsAndAfterAHundred) {
    TodaysEvent event(tv);
    event.at(1).faceIndex = 10;
    event.at(2).faceIndex = -6;
    event.at(3).faceIndex = -7;
    // Scripts place 1 for red, then place 2 the given number of times, then the rest. Both inserts
    // go to the front, so the red draw is inserted last.
    const auto blueAfter = [&](std::size_t drawsOfPlaceTwo, std::vector<int> rest) {
        clearMatchBookings(event.game, zuz);
        event.at(20).matchBooked = true;
        rest.insert(rest.begin(), drawsOfPlaceTwo, 2);
        rest.insert(rest.begin(), 1);
        event.random.script(rest);
        aiBookSingles(event.game, event.random, 8);
        EXPECT_EQ(event.random.scriptedDrawsLeft(), 0U);
        return event.placesIn(8).back();
    };
    EXPECT_EQ(blueAfter(69, {3}), 3);
    // The seventy refusals drop the demand on faceIndex only: 20 is still refused as booked and 1
    // as the red man, and then 2 gets in.
    EXPECT_EQ(blueAfter(70, {20, 1, 2}), 2);

    // Thirty copies of place 20, which bring the refused draws to 70 + 30 = 100. The next draw, 1,
    // is still refused, and the 20 after it is taken.
    std::vector<int> bookedManOnly(30, 20);
    bookedManOnly.insert(bookedManOnly.end(), {1, 20});
    EXPECT_EQ(blueAfter(70, bookedManOnly), 20);
}

// Places 3 and 4 meet in every row, and the dice are the draws that follow theirs. The blue man's
// contractTitle takes the title at stake, or the world title when both are. A vacant
// intercontinental title is staked in PPV slot 5 but not in slot 4. Header numbers count matches,
// not slots, so TV slot 5 is "Match 3".
TEST(ComputerSingles, StakesTitlesAndSetsStipulations) {
    // Places start at 1, so 0 is free to mean that nobody holds the title.
    constexpr int vacant = 0;
    const struct {
        EventType type;
        int slot, worldAt, interAt;
        std::vector<int> dice;
        const char* header;
        Title shot;
        bool noDQ, noCountOut;
        int minutes;
    } cases[] = {
        {ppv, 8, 3, 4, {0, 7}, "WORLD & IC CHAMPIONSHIP MATCH", Title::world, true, true, 60},
        {tv, 6, 3, 3, {2, 4}, "INTERCONTINENTAL CHAMPIONSHIP MATCH", Title::intercontinental, false, true, 30},
        {tv, 8, 3, 4, {3, 2}, "Non-Title Match", Title::none, true, false, 60},
        {tv, 8, 4, 30, {1, 16}, "WORLD CHAMPIONSHIP MATCH", Title::world, false, false, 60},
        {ppv, 8, vacant, 3, {1}, "WORLD CHAMPIONSHIP MATCH", Title::world, false, false, 60},
        {ppv, 5, vacant, vacant, {1}, "INTERCONTINENTAL CHAMPIONSHIP MATCH", Title::intercontinental, false, false, 45},
        {ppv, 4, vacant, vacant, {1}, "Match 4", Title::none, false, false, 45},
        {tv, 5, 29, vacant, {0, 1}, "Match 3", Title::none, false, false, 30},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        TodaysEvent event(expected.type);
        makeAllTweeners(event);
        const auto place = [&](Title title, int at) { at == vacant ? event.vacate(title) : event.crown(title, at); };
        place(Title::world, expected.worldAt);
        place(Title::intercontinental, expected.interAt);
        // Cleared first, so that a title found here afterwards can only come from this booking.
        event.at(4).contractTitle = Title::none;
        std::vector<int> draws = expected.dice;
        draws.insert(draws.begin(), {3, 4});
        event.random.script(draws);
        aiBookSingles(event.game, event.random, expected.slot);

        const BookedSegment& match = event.game.bookedMatch[expected.slot];
        EXPECT_EQ(event.random.scriptedDrawsLeft(), 0U);
        EXPECT_EQ(match.textMatchHeader, expected.header);
        EXPECT_EQ(event.at(4).contractTitle, expected.shot);
        EXPECT_EQ(std::tie(match.noDQ, match.noCountOut, match.timeLimit),
                  std::tie(expected.noDQ, expected.noCountOut, expected.minutes));
    }
}

// Odd places are faces and even ones heels, so 1 and 5 team up against 6 and 4. The champion is
// marked (W) in the line-up, yet the header stays "Main Event", because a tag match stakes no
// title.
TEST(ComputerTag, SetsFacesAgainstHeelsWhileItCan) {
    TodaysEvent event(ppv);
    for (int place = 1; place <= 30; ++place) event.at(place).faceIndex = place % 2 == 1 ? 5 : -5;
    event.crown(Title::world, 1);
    aiBookTag(event.game, event.random, 8);
    EXPECT_THAT(event.placesIn(8), ElementsAre(1, 5, 6, 4));
    const BookedSegment& match = event.game.bookedMatch[8];
    EXPECT_EQ(match.textMatchHeader, "Main Event");
    EXPECT_EQ(match.textMatchLineUp,
              event.at(1).name + " (W) & " + event.at(5).name + " vs " + event.at(6).name + " & " + event.at(4).name);

    // With no heel left to find, the search for an opponent stops 41 places on: 12 + 41 = 53,
    // which wraps round a block of thirty to 23.
    for (int place = 1; place <= 30; ++place) event.at(place).faceIndex = 5;
    aiBookTag(event.game, event.random, 1);
    EXPECT_THAT(event.placesIn(1), ElementsAre(10, 11, 23, 13)) << "41 places on from the twelfth";
}

// Slot 1 starts at place 10, here the last of the block, so the other three places come from its
// top. As tweeners they are accepted without a search.
TEST(ComputerTag, WrapsRoundAShortBlock) {
    TodaysEvent event(tv);
    makeAllTweeners(event);
    event.fed().wrestlers = 10;
    aiBookTag(event.game, event.random, 1);
    EXPECT_THAT(event.placesIn(1), ElementsAre(10, 1, 2, 3));
}

} // namespace
} // namespace belltime
