/*
 * Checks two kinds of order: free agents by average rating, and shows or feds in the charts. The
 * free agent tests set ratings, sort, and read the result back by place; the chart tests plant a
 * few values in a new world and compare the rows built from it. Much here is about ties, so a
 * change of sorting method can fail these tests even when the ratings still descend.
 */
#include "scripts/screens/rules/charts.h"
#include "scripts/screens/rules/free_agents.h"
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/wrestler_standing.h"
#include "tests/support/new_world.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace belltime {
namespace {

using testing::ElementsAre;

// With the same value everywhere, the average rating comes out as that value too.
void makeWorth(Wrestler& wrestler, int rating) {
    wrestler.heat = rating;
    wrestler.skill = wrestler.speed = wrestler.strength = wrestler.stamina = rating;
    wrestler.workRate = wrestler.charisma = rating;
}

TEST(FreeAgents, AreRatedAfreshAndSortedWithTiesKeepingTheirOrder) {
    NewWorld world;
    const auto block = blockOf(world.game, freeAgency);
    makeWorth(world.game.wrestler[block.back()], 20);
    // This is a copy to sort independently, while block looks at the game's own ids and shows
    // their new order after the sort.
    std::vector<WrestlerId> expected(block.begin(), block.end());
    std::stable_sort(expected.begin(), expected.end(), [&](WrestlerId a, WrestlerId b) {
        return calcAverageRating(world.game.wrestler[a]) > calcAverageRating(world.game.wrestler[b]);
    });
    // Wiping the stored ratings makes the test fail if the sort relies on them instead of working
    // them out again.
    for (const WrestlerId id : block) world.game.wrestler[id].averageRating = 0;

    sortFreeAgents(world.game);
    EXPECT_THAT(expected, testing::ElementsAreArray(block));
    EXPECT_EQ(world.at(1, freeAgency).averageRating, 20);
    for (int place = 1; place <= world.game.freeAgentsWrestlers; ++place) {
        ASSERT_EQ(world.at(place, freeAgency).fedRanking, Place{place});
    }
}

TEST(FreeAgents, ATieAtTheTopGoesToARunnerUpWhoWasRatedHigher) {
    // Both are worth 10 now. An old rating of 10 leaves the runner-up second, but 11 beats the
    // first one's 10 and puts him on top, although his own new rating is also 10.
    for (const int oldRating : {10, 11}) {
        NewWorld world;
        world.game.freeAgentsWrestlers = 2;
        Wrestler& runnerUp = world.at(2, freeAgency);
        makeWorth(world.at(1, freeAgency), 10);
        makeWorth(runnerUp, 10);
        runnerUp.averageRating = oldRating;
        sortFreeAgents(world.game);
        EXPECT_EQ(runnerUp.fedRanking, Place{oldRating > 10 ? 1 : 2});
    }
}

TEST(FreeAgents, ALoneOneIsNotRated) {
    NewWorld world;
    world.game.freeAgentsWrestlers = 1;
    world.at(1, freeAgency).averageRating = 0;
    sortFreeAgents(world.game);
    EXPECT_EQ(world.at(1, freeAgency).averageRating, 0);
}

std::vector<std::string> labelsOf(const std::vector<ChartRow>& rows) {
    std::vector<std::string> labels;
    for (const ChartRow& row : rows) labels.push_back(row.label);
    return labels;
}

TEST(Charts, RankTenRecentShowsWithTiesGoingToTheNewerAndThenTheLowerFed) {
    NewWorld world;
    world.game.fed[zuz].eventHistory[2].rating = 2.5;
    world.game.fed[zaz].eventHistory[1].rating = 2.5;
    world.game.fed[ruv].eventHistory[5] = {.rating = 3, .date = "Wk 1 Jan 2021", .attend = 90, .capacity = 100};

    const auto rows = buildChartRows(world.game, EventType::tv, ChartPeriod::recent);
    // RUV leads with 3. ZAZ and ZUZ tie at 2.5, and ZAZ's show is newer, at 1 against 2. The rest
    // are blank shows at 0: those at 1 come first, then 2, then 3, each time in the order ZUZ,
    // RUV, ZAZ without the shows already listed.
    EXPECT_THAT(labelsOf(rows), ElementsAre("RUV TV", "ZAZ TV", "ZUZ TV", "ZUZ TV", "RUV TV", "RUV TV", "ZAZ TV",
                                            "ZUZ TV", "RUV TV", "ZAZ TV"));
    EXPECT_THAT(rows[0], testing::FieldsAre("RUV TV", "Wk 1 Jan 2021", "90 (100)", 3));
    EXPECT_THAT(rows[9], testing::FieldsAre("ZAZ TV", "Wk 0 --- ----", "0 (0)", 0));
}

TEST(Charts, RankEachFedsBestShow) {
    NewWorld world;
    // Each event type has its own measure: buys lift ZAZ in the PPV chart only, and the rating
    // lifts RUV in the TV chart only.
    world.game.fed[zaz].topPPVBuys = 0.001;
    world.game.fed[ruv].topEventRating = 1;
    EXPECT_THAT(labelsOf(buildChartRows(world.game, EventType::ppv, ChartPeriod::allTime)),
                ElementsAre("ZAZ PPV", "ZUZ PPV", "RUV PPV"));
    EXPECT_THAT(labelsOf(buildChartRows(world.game, EventType::tv, ChartPeriod::allTime)),
                ElementsAre("RUV TV", "ZUZ TV", "ZAZ TV"));
}

} // namespace
} // namespace belltime
