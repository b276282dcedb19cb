/*
 * Checks the order of wrestlers within a fed and across the league. calcFedRankings sorts a fed's
 * block by heat, while calcTop10Heat takes the blocks as they are, fills the league's slots and
 * keeps the popularity record.
 */
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/rankings.h"
#include "tests/support/new_world.h"

#include <gtest/gtest.h>

namespace belltime {
namespace {

TEST(FedRanking, PutsTheHottestFirstAndKeepsEqualsInOrder) {
    NewWorld world;
    // The ids are noted first, because a place holds a different man once the block is sorted.
    const WrestlerId first = world.idAt(20);
    const WrestlerId second = world.idAt(30);
    world.at(20).heat = world.at(30).heat = 20;

    calcFedRankings(world.game, zuz);
    EXPECT_EQ(world.idAt(1), first);
    EXPECT_EQ(world.idAt(2), second);
    EXPECT_EQ(world.at(30).fedRanking, Place{30});
}

TEST(LeagueRanking, TakesTheHeadOfEachBlockAsItStands) {
    NewWorld world;
    world.game.fed[ruv].wrestlers = 7;
    world.at(11).heat = 20;
    world.at(10, zaz).heat = 19.5;
    world.game.week = 3;

    calcTop10Heat(world.game);
    // Place 11 is hotter than anyone ranked, but only the first ten of a fed are considered. With
    // seven men in one fed that makes 10 + 7 + 10 = 27 filled slots.
    EXPECT_EQ(world.at(11).ranking, none);
    EXPECT_EQ(world.at(10, zaz).ranking, 1);
    EXPECT_NE(world.game.rankingSlot[27], nobody);
    EXPECT_EQ(world.game.rankingSlot[28], nobody);

    world.game.week = 4;
    calcTop10Heat(world.game);
    const WorldRecord& record = world.game.worldRecord[Record::mostPopular];
    EXPECT_EQ(record.record, 19.5);
    EXPECT_EQ(record.week, 3) << "a record that is only equalled stands";
}

TEST(LeagueRanking, StandsStillWithFewerThanTenUnderContract) {
    NewWorld world;
    const World::League before = world.game.rankingSlot;
    // Three feds of three make nine, one too few. The slots stay as they are, but the record is
    // still brought up to date.
    for (Fed& fed : world.game.fed) fed.wrestlers = 3;
    world.game.wrestler[before[1]].heat = 20;

    calcTop10Heat(world.game);
    EXPECT_EQ(world.game.rankingSlot, before);
    EXPECT_EQ(world.game.worldRecord[Record::mostPopular].record, 20);
}

} // namespace
} // namespace belltime
