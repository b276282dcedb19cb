/*
 * Steps matches one pass at a time or runs them whole, then checks the state reached, the result
 * recorded and the lines told. The first test scripts its draws to pin single passes. The other
 * two play many matches on unscripted draws, so they assert only bounds and properties that should
 * hold whatever is drawn.
 */
#include "scripts/match/rules/match.h"

#include "tests/support/test_match.h"

namespace belltime {
namespace {

TEST(MatchFrame, RunsLaterStatesAtOnceAndEarlierOnesInTheNextPass) {
    TestMatch test;
    test.move.block = true;
    test.match.fightState = FightState::fightMoveMade;
    test.random.script({0, 0, 0});
    for (const FightState next : {FightState::checkCountOut, FightState::fightDecideMove}) {
        matchFrame(test.match);
        EXPECT_EQ(test.match.fightState, next);
    }

    // With the clock at the limit, the same starting state now leads to the end. The extra pass
    // shows that postFight is a resting state and that the draw is recorded once, not once per
    // pass.
    test.game.roundMins = test.segment.timeLimit;
    test.match.fightState = FightState::fightMoveMade;
    for (const FightState next : {FightState::fightOver, FightState::postFight, FightState::postFight}) {
        matchFrame(test.match);
        EXPECT_EQ(test.match.fightState, next);
    }
    EXPECT_EQ(test.red.draws, 1);
}

TEST(SimulatedMatch, IsSettledAsItWasAnnounced) {
    for (const int participants : {2, 4}) {
        NewWorld world;
        bookEvenMatch(world.game, participants);
        const BookedSegment& segment = world.game.segmentRunning();
        int redWins = 0;
        int blueWins = 0;
        for (int match = 0; match < 50; ++match) {
            // A man who carried an injury from match to match would no longer be his opponent's equal.
            for (int place = 1; place <= participants; ++place) world.at(place).condition = Wrestler{}.condition;
            simulateMatch(world.game, world.random);
            if (segment.bookedWinner == Winner::red) ++redWins;
            if (segment.bookedWinner == Winner::blue) ++blueWins;
            EXPECT_EQ(segment.textMatchResult.starts_with("Blue"), segment.bookedWinner == Winner::blue);
        }
        // Draws count for neither side, so the tallies need not add up to 50. Between equals, more
        // than 10 wins each is a loose bound.
        EXPECT_GT(std::min(redWins, blueWins), 10);
        EXPECT_EQ(world.at(1).wins, redWins);
        EXPECT_EQ(world.at(participants).wins, blueWins);
    }
}

// Whatever else it names, a line leaves no blank unfilled.
TEST(WatchedMatch, IsToldInWholeSentencesToItsEnd) {
    NewWorld world;
    BookedSegment& segment = world.game.segmentRunning();
    for (int round = 0; round < 100; ++round) {
        segment.participants = round % 2 == 0 ? 2 : 4;
        segment.noDQ = round % 3 == 0;
        for (int entry = 1; entry <= segment.participants; ++entry) {
            // The remainder keeps ids within 1 to 30 while the line-up shifts by one each round:
            // round 28, with two entrants, books 30 and then 1.
            segment.matchWrestler[entry] = {world.idAt((round + entry) % 30 + 1), Tactics::heel};
        }
        Reporter reporter;
        MatchState match = initMatch(world.game, world.random);
        match.spectator = &reporter;
        while (match.fightState != FightState::postFight) matchFrame(match);

        EXPECT_THAT(reporter.heard(), testing::Each(testing::AllOf(testing::Ne(""), Not(testing::HasSubstr("<")))));
        EXPECT_EQ(reporter.count, 0);
    }
}

} // namespace
} // namespace belltime
