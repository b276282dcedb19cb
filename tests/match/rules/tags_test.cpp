/*
 * Checks when a tired wrestler hands over to his partner and what changes when he does. Two tests
 * script the draws and run one pass through matchFrame; the one between them calls tryTagIn
 * directly, thousands of times, and compares the share of tags with the expected chance.
 */
#include "scripts/match/rules/tags.h"

#include "tests/support/test_match.h"

namespace belltime {
namespace {

using testing::ElementsAre;

TEST(Tag, BringsInThePartnerWithHisOwnCrowdEvenOnTheFirstTurn) {
    TestMatch test(4);
    test.red.energy = 40;
    test.at(2).heat = 3;
    test.random.script({150, 3, 2}); // no taunt, a try for a tag, and the tag
    matchFrame(test.match);

    EXPECT_THAT(test.reporter.heard(), ElementsAre("Red gets to his corner and tags in Rust."));
    EXPECT_EQ(test.match.attacker().name, "Rust");
    EXPECT_EQ(test.match.red.crowdHeat, 3);
    EXPECT_EQ(test.red.energy, 52);
    EXPECT_EQ(test.game.roundSecs, 0);
}

TEST(Tag, IsLikelierTheWearierTheManAndImpossibleFromSomePlaces) {
    const struct {
        double energy;
        Position position;
        double chance;
    } cases[] = {{100, Position::standing, 0.1},  {50, Position::inCorner, 0.2}, {34, Position::standing, 1.0 / 3},
                 {33, Position::standing, 0.5},   {33, Position::running, 0},    {33, Position::onMat, 0},
                 {33, Position::turnbuckleTop, 0}};
    TestMatch test(4);
    const Side start = test.match.red;
    for (const auto& each : cases) {
        constexpr int tries = 4000;
        int tags = 0;
        for (int attempt = 0; attempt < tries; ++attempt) {
            // A tag changes the side, so each try starts again from the saved copy. The energy is
            // set again too, as the chance depends on it.
            test.match.red = start;
            test.match.red.position = each.position;
            test.red.energy = each.energy;
            tryTagIn(test.match, test.match.red);
            if (test.match.red.index != start.index) ++tags;
        }
        // The tolerance is 15 percent of the expected count: a chance of 0.1 allows 400 tags give
        // or take 60. A chance of 0 leaves no tolerance, so a single tag fails the case.
        EXPECT_NEAR(tags, each.chance * tries, each.chance * tries * 0.15) << each.energy;
    }
}

TEST(Tag, PassesFromARedTeamOutsideToTheBlueTeam) {
    TestMatch test(4);
    test.match.red.outside = true;
    test.match.fightState = FightState::checkRedTag;
    // The single scripted 2 is the value that made the tag in the first test. Here it brings in
    // Navy, while Red, outside, stays in the match.
    test.random.script({2});
    matchFrame(test.match);
    EXPECT_EQ(test.match.attacker().name, "Red");
    EXPECT_EQ(test.match.defender().name, "Navy");
    EXPECT_EQ(test.match.countOutCount, 1);
}

} // namespace
} // namespace belltime
