/*
 * Drives the ways a match can end, by submission, time limit, pinfall and count-out, one step at a
 * time. Each test sets the clock, the hold's tick or the energy right at a boundary, runs a step
 * or a short loop of steps, and checks whether the match went on or which finish was recorded. The
 * fight state links the steps: it shows whether a hold or a count is still running, and the cover
 * test loops on it.
 */
#include "scripts/match/rules/falls.h"

#include "tests/support/test_match.h"

namespace belltime {
namespace {

using testing::ElementsAre;

// Red would let go at tick 10, and Blue break free at tick 15.
struct Hold : TestMatch {
    // The effective stats are written directly, and a stat left out of the braces gets its
    // default. Tests may change one afterwards, as the hold reads these values and does not work
    // them out again.
    Hold() {
        move.damage = 10;
        red.energy = 80;
        blue.energy = 60;
        match.red.stats = {.strength = 10, .workRate = 12};
        match.blue.stats = {.strength = 8};
        match.fightState = FightState::defenderSubmissionTimer;
    }
};

TEST(SubmissionHold, WearsThePartDownUntilTheManTaps) {
    Hold test;
    test.match.holdTicks = 6;
    runSubmissionHold(test.match);
    EXPECT_DOUBLE_EQ(test.blue.condition[BodyPart::back], 100 - 52.0 / 12);
    // One step of the hold takes three seconds of match time.
    EXPECT_EQ(test.game.roundSecs, 3);
    EXPECT_THAT(test.reporter.heard(), ElementsAre("Red increases the pressure on the back of Blue."));

    test.blue.condition[BodyPart::back] = 40;
    runSubmissionHold(test.match);
    // The pressure line from the first step is absent here, so heard() gives only what was said
    // since it was last read.
    EXPECT_THAT(test.reporter.heard(), ElementsAre("That's it! Blue is tapping!", "Red gets the submission!"));
    EXPECT_EQ(test.segment.bookedWinner, Winner::red);
    EXPECT_EQ(test.segment.bookedWinType, Finish::submission);
}

TEST(SubmissionHold, IsLetGoOrBrokenInTime) {
    // At a work rate of 12 Red gives up the hold on tick 10, before Blue could break it. Raising
    // it to 20 puts that off, so that Blue's escape on tick 15 can be reached. One tick earlier
    // the hold goes on in both cases.
    const struct {
        int workRate;
        int tick;
        FightState next;
    } cases[] = {{12, 9, FightState::defenderSubmissionTimer},
                 {12, 10, FightState::checkCountOut},
                 {20, 14, FightState::defenderSubmissionTimer},
                 {20, 15, FightState::checkReversal}};
    for (const auto& each : cases) {
        Hold test;
        test.match.red.stats.workRate = each.workRate;
        test.match.holdTicks = each.tick;
        runSubmissionHold(test.match);
        EXPECT_EQ(test.match.fightState, each.next) << each.tick;
    }
}

TEST(TimeLimit, CutsAHoldShortUnlessThereIsNone) {
    for (const int limit : {10, none}) {
        Hold test;
        test.segment.timeLimit = limit;
        // The three seconds of the step carry the clock from 9:58 to 10:01, past the limit. With
        // none the clock is placed just below that value in the same way, which shows that it
        // means no limit and is not read as a number of minutes.
        test.game.roundMins = limit - 1;
        test.game.roundSecs = 58;
        runSubmissionHold(test.match);
        EXPECT_EQ(test.segment.bookedWinType, limit == none ? Finish::none : Finish::timeLimit);
        EXPECT_EQ(test.reporter.holdWaits, limit == none ? 1 : 0);
    }
}

TEST(Cover, IsKickedOutOfOrCountedToThreeEvenPastTheTimeLimit) {
    // The less energy Blue has, the later he kicks out, and 15 is low enough to keep him down.
    // Each count costs a second, so the full three run from 9:57 to exactly 10:00, and the finish
    // must still be a pinfall.
    const struct {
        double energy;
        const char* line;
        int seconds;
    } cases[] = {{25.5, "Blue kicks out easily!", 0},
                 {20, "Blue kicks out at one!", 1},
                 {16, "Blue kicks out at two!", 2},
                 {15, "That's it! Red gets the pinfall, and wins the match. ", 3}};
    for (const auto& each : cases) {
        TestMatch test;
        test.segment.timeLimit = 10;
        test.game.roundMins = 9;
        test.game.roundSecs = 57;
        test.blue.energy = each.energy;
        checkPinfall(test.match);
        while (test.match.fightState == FightState::defenderPinfallTimer) pinfallCount(test.match);

        EXPECT_EQ(test.reporter.heard().at(1), each.line);
        EXPECT_EQ(test.game.roundMins * 60 + test.game.roundSecs, 597 + each.seconds);
        EXPECT_EQ(test.game.winType, each.seconds == 3 ? Finish::pinfall : Finish::none);
        EXPECT_EQ(test.reporter.count, 0);
    }
}

TEST(CountOut, BeatsWhoeverIsOutsideAtTen) {
    const struct {
        bool redOutside;
        bool blueOutside;
        bool noCountOut;
        Finish finish;
        Corner winner;
    } cases[] = {{true, false, false, Finish::countout, Corner::blue},
                 {false, true, false, Finish::countout, Corner::red},
                 {true, true, false, Finish::doubleCountout, Corner::none},
                 {true, true, true, Finish::none, Corner::none},
                 {false, false, false, Finish::none, Corner::none}};
    for (const auto& each : cases) {
        TestMatch test;
        test.match.red.outside = each.redOutside;
        test.match.blue.outside = each.blueOutside;
        test.segment.noCountOut = each.noCountOut;
        for (int count = 1; count <= 10; ++count) {
            // Checked before each tick, so a count-out that came earlier than the tenth would fail
            // here.
            ASSERT_TRUE(test.match.fightOn());
            countOutTick(test.match);
        }
        EXPECT_EQ(test.game.winType, each.finish);
        EXPECT_EQ(test.game.matchWinner, each.winner);
    }
}

} // namespace
} // namespace belltime
