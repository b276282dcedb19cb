/*
 * Plays single steps of a match with the random draws fixed in advance and checks what each step
 * leaves behind. A test builds a fresh TestMatch, changes a few fields of the move or the men,
 * queues the numbers to be drawn, calls a rule function and reads the commentary, positions, clock
 * or fight state. Draws are used in the order queued, so a rule that draws in another order or a
 * different number of times gives the queued numbers a new meaning. In the move tests Red starts
 * as the attacker.
 */
#include "scripts/match/rules/exchanges.h"

#include "scripts/match/rules/ring.h"
#include "tests/support/test_match.h"

namespace belltime {
namespace {

using enum Position;
using testing::ElementsAre;
using testing::StartsWith;

// An attempt draws the defender's weight, his luck, and then one of his defences or none.
TEST(Move, MeetsEachDefenceThatIsOpen) {
    const struct {
        int draw;
        const char* line;
        Position red;
        Position blue;
        FightState next;
    } cases[] = {
        {0, "Red goes for a slam, but Blue blocks it.", standing, standing, FightState::checkReversal},
        {1, "Red goes for a slam, but Blue dodges out of the way.", inCorner, running, FightState::checkReversal},
        {2, "Red goes for a slam, but Blue reverses it.", onMat, inCorner, FightState::checkCountOut},
        {3, "Red goes for a slam, but Blue counters it.", running, running, FightState::checkReversal},
        {4, "Red hits Blue with a slam.", inCorner, onMat, FightState::checkCountOut},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.line);
        TestMatch test;
        // With all four defences open the last draw has five outcomes: 0 to 3 pick block, dodge,
        // reversal and counter in that order, and 4 lets the slam through.
        test.move.block = test.move.dodge = test.move.reverse = true;
        test.move.counter = "a counter";
        test.move.attackFinish = inCorner;
        test.move.damage = 0;
        placeWrestlers(test.match, running, running);
        test.random.script({0, 0, each.draw});

        resolveMove(test.match);
        EXPECT_EQ(test.reporter.heard().front(), each.line);
        EXPECT_EQ(test.match.red.position, each.red);
        EXPECT_EQ(test.match.blue.position, each.blue);
        EXPECT_EQ(test.match.fightState, each.next);
        EXPECT_EQ(test.game.roundSecs, 5);
    }
}

TEST(Move, NeedsTheDefendersSkillSpeedAndForABlockHisStrength) {
    for (int Wrestler::*rating : {&Wrestler::skill, &Wrestler::speed, &Wrestler::strength}) {
        // With a luck draw of 2, a lead of 4 in one rating still leaves Blue his block, and a lead
        // of 5 takes it away. The third draw is queued only for 4, because with no defence left
        // there is nothing to choose.
        for (const int edge : {4, 5}) {
            TestMatch test;
            test.move.block = true;
            test.red.*rating += edge;
            test.random.script(edge == 4 ? std::vector{0, 2, 0} : std::vector{0, 2});
            resolveMove(test.match);
            EXPECT_EQ(test.match.blue.position, edge == 4 ? standing : onMat);
        }
    }
}

// Red's strength makes his 200 pounds count as 220.
TEST(Move, FailsAgainstAManTooBigForIt) {
    // Both limits are inclusive. By weight Red can lift 220 + 10 = 230, so 231 fails. In the
    // second row Blue is over both limits but only his height is reported, so height is judged
    // before weight.
    const struct {
        int height;
        int weight;
        const char* line;
    } cases[] = {{74, 230, "Red hits Blue"},
                 {75, 231, "Red tries for a slam, but Blue is too tall."},
                 {74, 231, "Red tries for a slam, but Blue is too heavy."}};
    for (const auto& each : cases) {
        TestMatch test;
        test.move.heightDiff = 2;
        test.move.weightDiff = 10;
        test.move.damage = 0;
        test.blue.heightTotalIns = each.height;
        test.blue.weight = each.weight;
        test.random.script({0});
        resolveMove(test.match);
        EXPECT_THAT(test.reporter.heard(), ElementsAre(StartsWith(each.line)));
    }
}

TEST(Move, HurtsATiredManMoreAndMayEarnARemark) {
    // The hit grows with the inverse square of the energy left, here 6000 / energy²: 100 gives
    // 0.6, 20 gives 15 and 10 gives 60. Halving a man's energy therefore makes the same slam four
    // times as harmful.
    const struct {
        double energy;
        double hit;
        std::vector<testing::Matcher<std::string>> lines;
    } cases[] = {
        {100, 0.6, {StartsWith("Red nails Blue with a slam that barely bothers him.")}},
        {20, 15, {"Red hits Blue with a slam."}},
        {10, 60, {"Red hits Blue with a slam.", "That was just a devastating move by Red! Blue might be done for!"}},
    };
    for (const auto& each : cases) {
        TestMatch test;
        test.blue.energy = each.energy;
        test.game.roundMins = 9;
        test.game.roundSecs = 58;
        test.random.script({0, 0, 1, 4});
        resolveMove(test.match);

        EXPECT_THAT(test.reporter.heard(), testing::ElementsAreArray(each.lines));
        EXPECT_DOUBLE_EQ(test.blue.condition[BodyPart::back], 100 - each.hit);
        EXPECT_DOUBLE_EQ(test.red.energy, 100 - 0.375); // at 10:00, the odd seconds being dropped
        // Energy never drops below 1. From 20 it goes to 20 - 15 - 0.375 = 4.625, but from 10 the
        // hit of 60 would take it far below zero, so it stops at 1.
        EXPECT_DOUBLE_EQ(test.blue.energy, std::max(1.0, each.energy - each.hit - 0.375));
    }
}

TEST(Move, WhenReversedIsToldAfreshAndHurtsTheManWhoTriedIt) {
    TestMatch test;
    test.move.reverse = true;
    test.random.script({0, 0, 0, 0, 1, 1});
    resolveMove(test.match);
    EXPECT_THAT(test.reporter.heard(), ElementsAre(testing::_, "Blue hits Red with a slam."));
    EXPECT_DOUBLE_EQ(test.red.condition[BodyPart::back], 99.4);
    EXPECT_EQ(test.blue.condition[BodyPart::back], 100);

    // The same match goes on, so this attempt starts from what the reversed slam left, with
    // move.reverse still set.
    test.random.script({0, 0, 0});
    resolveSubmissionAttempt(test.match);
    EXPECT_EQ(test.match.attackerSide, Corner::red);
    EXPECT_EQ(test.match.fightState, FightState::defenderSubmissionTimer);
}

TEST(Move, RestartsTheCountOnlyForAManWhoHasJustGoneOut) {
    TestMatch test;
    // The match is shared by all the calls, so the position each man starts from is the finish of
    // the call before. The order of the checks below matters: Blue goes out in the first, is
    // already out in the second, and Red joins him in the third, which restarts the count.
    const auto countAfter = [&](Position red, Position blue) {
        test.match.countOutCount = test.reporter.count = 6;
        test.move.attackFinish = red;
        test.move.defendFinish = blue;
        resolveMove(test.match);
        return test.match.countOutCount;
    };
    EXPECT_EQ(countAfter(standing, outsideOnFloor), 0);
    EXPECT_EQ(countAfter(standing, outsideStanding), 6);
    EXPECT_EQ(countAfter(outsideStanding, outsideStanding), 0);
    // The lambda put 6 here, and the move that reset the match's own count left the reporter's
    // alone. It is cleared only in the next call, when both men are back inside.
    EXPECT_EQ(test.reporter.count, 6);
    countAfter(standing, onMat);
    EXPECT_FALSE(test.match.countOutRunning());
    EXPECT_EQ(test.reporter.count, 0);
}

TEST(Initiative, GoesFirstToTheSharperManOrByToss) {
    // Red's draw comes first, then Blue's, and the higher one wins. A tie takes a third draw, 0
    // for Blue and 1 for Red.
    const std::pair<std::vector<int>, Corner> cases[] = {
        {{3, 2}, Corner::red}, {{2, 3}, Corner::blue}, {{2, 2, 0}, Corner::blue}, {{2, 2, 1}, Corner::red}};
    for (const auto& [draws, first] : cases) {
        TestMatch test;
        test.random.script(draws);
        decideFirstAttacker(test.match);
        EXPECT_EQ(test.match.attackerSide, first);
    }
}

TEST(Initiative, IsKeptAfterAFailureOnlyByALuckyManWhoIsNotOutworked) {
    // A first draw of 1 hands the attack to Blue at once. After a 0 a second draw decides, and
    // only another 0 lets Red keep it.
    const std::pair<std::vector<int>, Corner> cases[] = {
        {{1}, Corner::blue}, {{0, 1}, Corner::blue}, {{0, 0}, Corner::red}};
    for (const auto& [draws, next] : cases) {
        TestMatch test;
        calcEffectiveStats(test.match);
        test.random.script(draws);
        resolveReversal(test.match);
        EXPECT_EQ(test.match.attackerSide, next);
    }
}

TEST(ChoiceOfMove, IsACoverOnlyOnAWornManOnTheMat) {
    // The energy limit of 25 is inclusive, and 25.5 is already too fresh. Being worn is not enough
    // by itself: at 5 a man on the floor outside is still not covered, since a cover needs him on
    // the mat.
    const struct {
        double energy;
        Position position;
        bool covers;
    } cases[] = {{25, onMat, true}, {25.5, onMat, false}, {25, standing, false}, {5, outsideOnFloor, false}};
    for (const auto& each : cases) {
        TestMatch test;
        test.blue.energy = each.energy;
        test.match.blue.position = each.position;
        chooseMove(test.match);
        EXPECT_EQ(test.match.fightState == FightState::checkDefenderPinfall, each.covers) << each.energy;
    }
}

} // namespace
} // namespace belltime
