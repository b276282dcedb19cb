/*
 * Checks the rules behind the feud editor without any screen: whom a booking opens on, whom
 * stepping passes over, and what starting and ending a feud write to the world. A FeudBooking
 * belongs to one fed and one slot and makes both picks when it is built; step then moves one
 * corner, and startOrEnd turns the feud on or off. Building one also clears stale feud links, so
 * it can change the world before anything is started.
 */
#include "scripts/screens/rules/feuds.h"
#include "tests/support/new_world.h"

#include <gtest/gtest.h>

namespace belltime {
namespace {

constexpr FeudSlot slot{5};
constexpr FeudSlot otherSlot{1};

using Picks = std::pair<int, int>; // the places of red and blue, 0 for nobody

// Turns the picked ids into places, so that cases can be written as small numbers. Places start at
// 1, which leaves 0 free for nobody.
Picks picksOf(const World& world, const FeudBooking& booking) {
    const auto placeOf = [&](Corner corner) {
        return booking.pick(corner) == nobody ? 0 : world.wrestler[booking.pick(corner)].fedRanking.value();
    };
    return {placeOf(Corner::red), placeOf(Corner::blue)};
}

TEST(FeudBooking, OpensOnTheFirstFreeWrestlers) {
    // Red searches from place 1 and blue from place 2, and neither takes the other's pick. With
    // {4, {1, 4}, {3, 2}}, place 1 is feuding and 2 is blue's, so red gets 3. With {3, {1, 3}, {0,
    // 2}}, nobody is left for red.
    const struct {
        int roster;
        Picks feuding;
        Picks opening;
    } cases[] = {
        {30, {}, {1, 2}},    {30, {2, 3}, {1, 4}}, {4, {1, 4}, {3, 2}}, {3, {1, 3}, {0, 2}},
        {3, {2, 3}, {1, 0}}, {2, {1, 2}, {0, 0}},  {1, {}, {1, 0}},     {0, {}, {0, 0}},
    };
    for (const auto& each : cases) {
        NewWorld world;
        world.game.fed[zuz].wrestlers = each.roster;
        if (each.feuding != Picks{}) {
            startFeud(world.game, otherSlot, world.idAt(each.feuding.first), world.idAt(each.feuding.second));
        }
        FeudBooking booking(world.game, zuz, slot);
        EXPECT_EQ(picksOf(world.game, booking), each.opening) << each.roster;

        if (each.roster < 30) { // there is nobody else to step to
            booking.step(Corner::red, Direction::forward);
            booking.step(Corner::blue, Direction::backward);
            EXPECT_EQ(picksOf(world.game, booking), each.opening) << each.roster;
        }
        booking.startOrEnd();
        // A feud needs both corners filled; with one empty, startOrEnd must leave the slot
        // inactive.
        EXPECT_EQ(booking.isActive(), each.opening.first != 0 && each.opening.second != 0) << each.roster;
    }
}

TEST(FeudBooking, StepsRoundTheRosterPastTheOtherPickAndOtherFeuds) {
    NewWorld world;
    startFeud(world.game, otherSlot, world.idAt(3), world.idAt(30));
    FeudBooking booking(world.game, zuz, slot);
    // From 1, red passes over 2, who is blue's pick, and 3, who is feuding, and lands on 4.
    booking.step(Corner::red, Direction::forward);
    EXPECT_EQ(picksOf(world.game, booking), Picks(4, 2));
    // Blue goes from 2 to 1, which red has left, and then round the end past the feuding 30 to 29.
    booking.step(Corner::blue, Direction::backward);
    booking.step(Corner::blue, Direction::backward);
    EXPECT_EQ(picksOf(world.game, booking), Picks(4, 29));
}

TEST(FeudBooking, LinksTwoRivalsAndPartsThemWithoutATrace) {
    NewWorld world;
    const auto before = std::make_unique<World>(world.game.world());
    FeudBooking first(world.game, zuz, slot);
    first.step(Corner::red, Direction::backward);
    first.startOrEnd();

    Feud& feud = world.game.fed[zuz].feud[slot];
    const Feud fresh{.red = world.idAt(30), .blue = world.idAt(2), .active = true};
    const auto linksOf = [](const Wrestler& one) { return std::tuple(one.currentFeud, one.feudCorner, one.rival); };
    EXPECT_EQ(feud, fresh);
    EXPECT_EQ(linksOf(world.at(30)), std::tuple(slot, Corner::red, feud.blue));
    EXPECT_EQ(linksOf(world.at(2)), std::tuple(slot, Corner::blue, feud.red));

    // Counts other than zero show whether ending the feud wipes them, as they must not return when
    // it starts again.
    feud.buzz = feud.weeks = feud.tvSegments = feud.ppvMatches = 3;
    FeudBooking later(world.game, zuz, slot);
    // While the feud is active its pair is fixed, so this step must change nothing.
    later.step(Corner::blue, Direction::forward);
    EXPECT_EQ(picksOf(world.game, later), Picks(30, 2));
    later.startOrEnd();
    EXPECT_TRUE(world.game.world() == *before);
    // The booking keeps its picks after the end, so the same pair can start afresh.
    later.startOrEnd();
    EXPECT_EQ(feud, fresh);
}

TEST(FeudBooking, FreesAWrestlerWhoseFeudNoSlotKnows) {
    NewWorld world;
    const Wrestler free = world.at(1);
    startFeud(world.game, otherSlot, world.idAt(1), world.idAt(2));
    // This takes over the same slot, leaving 1 and 2 linked to a feud that now names 3 and 4.
    startFeud(world.game, otherSlot, world.idAt(3), world.idAt(4));
    const FeudBooking booking(world.game, zuz, slot);
    EXPECT_EQ(world.at(1), free);
    EXPECT_EQ(world.at(3).currentFeud, otherSlot);
    EXPECT_EQ(picksOf(world.game, booking), Picks(1, 2));
}

} // namespace
} // namespace belltime
