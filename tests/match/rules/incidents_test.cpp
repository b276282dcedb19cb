/*
 * Covers what happens around the moves: the crowd-playing and cheating of the man on the attack,
 * and the outsider who comes to ringside. The tactics tests queue draws, let the attacker act
 * once, and compare the spoken line, crowd heat and any disqualification. The run-in tests go in
 * two stages: pickOutsideAttacker books a man and his target on the segment, and
 * runOutsideAttacker, called again and again as the match goes on, moves him from absent to
 * distracting to attacking.
 */
#include "scripts/match/rules/run_ins.h"
#include "scripts/match/rules/tactics.h"
#include "tests/support/test_match.h"

namespace belltime {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The choice depends on both men, not on Red's own sign: 2 against 2 gets a heel's act and 3
// against 3 a babyface's. At -2 against -3 Red still plays to the crowd, but at -3 against -4 he
// does nothing.
TEST(Tactics, FollowTheTwoMensAlignment) {
    const struct {
        int red;
        int blue;
        const char* act;
    } cases[] = {{2, 2, "blows his nose"}, {-9, 5, "blows his nose"}, {3, 3, "points to"},
                 {-2, -3, "points to"},    {3, 4, nullptr},           {-3, -4, nullptr}};
    for (const auto& each : cases) {
        TestMatch test;
        test.red.faceIndex = each.red;
        test.blue.faceIndex = each.blue;
        test.random.script({1, 1});
        matchFrame(test.match);
        test.random.script({});
        if (each.act != nullptr) {
            EXPECT_THAT(test.reporter.heard(), ElementsAre(HasSubstr(each.act)));
        }
        // When no act is expected the commentary goes unchecked, and crowd heat that has not risen
        // above its starting 10 is the sign that no tactics were used.
        EXPECT_EQ(test.match.red.crowdHeat > 10, each.act != nullptr) << each.red << " against " << each.blue;
    }
}

// The draws: the temptation, one act of two, and for a foul the defender's weight, the referee's eye and the cunning.
TEST(HeelTactics, GetDirtierTheFurtherHeIsBehind) {
    // Blue is at full energy. Level with him Red only taunts, at 50 or 40 he fouls, and at 39 he
    // uses a weapon. A referee of 13 keeps him to taunts even at 30, while 12 does not. Without
    // disqualifications the referee no longer matters, so the three draws for a foul are not
    // queued. When they are, an eye of 4 misses a cunning of 5, but 5 against 5 is seen.
    const struct {
        double energy;
        int referee;
        bool isRival;
        bool noDQ;
        std::vector<int> draws;
        const char* line;
        int crowdPoints;
        Finish finish = Finish::none;
    } cases[] = {
        {100, 12, false, false, {9, 2}, "flicks the sweat", 10},
        {30, 13, false, false, {9, 1}, "blows his nose", 10},
        {50, 12, false, false, {9, 1, 0, 4, 5}, "top rope! And the referee didn't see", 40},
        {40, 12, false, false, {9, 2, 0, 5, 5}, "gives him a warning", 20},
        {50, 12, true, false, {9, 2, 0, 4, 5}, "low blow! And the referee didn't see", 50},
        {39, 12, false, false, {9, 1, 0, 5, 5}, "with it... and the referee's calling", 30, Finish::dq},
        {39, 20, false, true, {9, 1}, "with it! There's nothing that the referee can do", 20},
        {100, 20, false, true, {9, 2}, "neck. There's nothing that the referee can do", 15},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.line);
        TestMatch test;
        test.red.energy = each.energy;
        test.red.rival = each.isRival ? test.match.blue.index : nobody;
        test.match.refereeAttentiveness = each.referee;
        test.segment.noDQ = each.noDQ;
        test.random.script(each.draws);
        heelTactics(test.match);

        EXPECT_THAT(test.reporter.heard(), ElementsAre(HasSubstr(each.line)));
        // Thirty crowd points make one point of heat, so the 40 for an unseen foul lift Red from
        // 10 to about 11.33.
        EXPECT_DOUBLE_EQ(test.match.red.crowdHeat, 10 + each.crowdPoints / 30.0);
        EXPECT_EQ(test.game.winType, each.finish);
        EXPECT_EQ(test.game.matchWinner, each.finish == Finish::dq ? Corner::blue : Corner::none);
        // An act takes three seconds, but one that ends in a disqualification leaves the clock
        // where it was.
        EXPECT_EQ(test.game.roundSecs, each.finish == Finish::dq ? 0 : 3);
    }
}

TEST(HeelTactics, AtRingsideLeaveTheVictimOnTheFloor) {
    TestMatch test;
    // Only Blue's outside flag is set, yet both men must finish in outside positions, because the
    // foul takes Red out to him.
    test.segment.noDQ = test.match.blue.outside = true;
    test.match.red.crowdHeat = 19.5;
    test.random.script({9, 2});
    heelTactics(test.match);
    EXPECT_EQ(test.match.blue.position, Position::outsideOnFloor);
    EXPECT_EQ(test.match.red.position, Position::outsideStanding);
    EXPECT_DOUBLE_EQ(test.blue.condition[BodyPart::head], 100 - 4.8);
    EXPECT_EQ(test.match.red.crowdHeat, 20);
}

TEST(FaceTactics, SuitHowTheMatchStands) {
    // Against Blue's 50, Red poses only when ahead. Level or up to 20 behind he points at Blue,
    // and from 21 behind he leans on the ropes.
    const std::pair<double, const char*> cases[] = {
        {51, "poses"}, {50, "points to Blue"}, {30, "points to Blue"}, {29, "leans on the ropes"}};
    for (const auto& [energy, act] : cases) {
        TestMatch test;
        test.red.energy = energy;
        test.blue.energy = 50;
        test.random.script({9});
        faceTactics(test.match);
        EXPECT_THAT(test.reporter.heard(), ElementsAre(HasSubstr(act)));
    }
}

// Red is a babyface, and the third man of the fed a heel.
struct RunInMatch : TestMatch {
    explicit RunInMatch(int participants = 2) : TestMatch(participants) {
        red.faceIndex = 1;
        heel.name = "Heel";
        heel.faceIndex = -3;
        heel.heat = heel.strength = heel.naturalHeel = 10;
        match.refereeAttentiveness = 10;
    }

    // Returns the booking that the rule wrote to the segment. Tests call it repeatedly on one
    // match, so a pick that finds nobody must also wipe out the man booked before.
    WrestlerId pick(const std::vector<int>& draws) {
        random.script(draws);
        pickOutsideAttacker(match);
        return segment.bookedOutsideAttacker;
    }

    Wrestler& heel = at(3);
};

TEST(OutsideAttacker, IsAFitHeelFromTheTopWithABabyfaceToGoAfter) {
    RunInMatch test;
    // The first draw decides whether anyone comes at all, 10 being the last value that passes. The
    // second names a man by his place in the fed, and 3 is the heel.
    EXPECT_EQ(test.pick({10, 3}), test.heel.licenseNo);
    EXPECT_EQ(test.segment.bookedAttackTarget, Corner::red);
    EXPECT_EQ(test.pick({11}), nobody);
    EXPECT_EQ(test.pick({10, 4}), nobody);

    // Blue is now a heel, but he is in this match and cannot be the outsider. The change also
    // matters further down: once Red's index falls to 0 there is no babyface left to go after.
    test.blue.faceIndex = -9;
    EXPECT_EQ(test.pick({10, 2}), nobody);
    test.heel.isInjured = true;
    EXPECT_EQ(test.pick({10, 3}), nobody);
    test.heel.isInjured = false;
    test.red.faceIndex = 0;
    EXPECT_EQ(test.pick({10, 3}), nobody);
}

TEST(OutsideAttacker, IsFirstOfAllARivalOnTheCardButNotInAGrudgeOrTagMatch) {
    RunInMatch test;
    test.blue.rival = test.heel.licenseNo;
    EXPECT_EQ(test.pick({10, 4}), nobody);
    test.heel.matchBooked = true;
    // A rival who is booked on the card is taken without the second draw, and his target is the
    // man who has the rivalry, here Blue.
    EXPECT_EQ(test.pick({10}), test.heel.licenseNo);
    EXPECT_EQ(test.segment.bookedAttackTarget, Corner::blue);

    test.blue.rival = test.red.licenseNo;
    EXPECT_EQ(test.pick({}), nobody);

    RunInMatch oneWay;
    // The rivalry is set on Red's side alone and that is enough to make it a grudge match. Blue is
    // a heel and on the card, as a rival outsider would be, but he must not be picked for his own
    // match.
    oneWay.red.rival = oneWay.blue.licenseNo;
    oneWay.blue.faceIndex = -9;
    oneWay.blue.matchBooked = true;
    for (int match = 0; match < 10; ++match) EXPECT_EQ(oneWay.pick({}), nobody);

    RunInMatch tag(4);
    // An attacker is already booked before the call, so this also checks that a tag match clears
    // him.
    tag.segment.bookedOutsideAttacker = tag.red.rival = tag.heel.licenseNo;
    tag.heel.matchBooked = true;
    EXPECT_EQ(tag.pick({}), nobody);
}

TEST(OutsideAttacker, ComesDownProwlsAndStrikesOnceHisTargetIsOnTop) {
    for (const bool isSeen : {false, true}) {
        RunInMatch test;
        test.pick({10, 3});
        runOutsideAttacker(test.match);
        // Nothing happens while the clock is at zero. After three minutes the same call brings him
        // down to ringside.
        EXPECT_EQ(test.segment.bookedRunInType, RunIn::none);

        test.game.roundMins = 3;
        runOutsideAttacker(test.match);
        EXPECT_EQ(test.segment.bookedRunInType, RunIn::distract);
        test.random.script({7});
        runOutsideAttacker(test.match);
        // Blue falls behind, which puts the target, Red, on top and sets off the attack. The
        // referee sees it on 5 against 5 and misses it on 4 against 5.
        test.blue.energy = 90;
        test.random.script({isSeen ? 5 : 4, 5});
        runOutsideAttacker(test.match);

        EXPECT_THAT(test.reporter.heard(), ElementsAre(HasSubstr("it's Heel coming down"), HasSubstr("an eye on Red"),
                                                       HasSubstr("Heel just took something")));
        EXPECT_EQ(test.segment.bookedRunInType, RunIn::attack);
        EXPECT_EQ(test.red.condition[BodyPart::head], 88);
        EXPECT_EQ(test.match.red.position, Position::onMat);
        // An unseen attack earns the heel two points of heat and a seen one only one. Seen, it
        // gives Red the match; unseen, the match goes on with Blue on the attack.
        EXPECT_EQ(test.heel.heat, isSeen ? 11 : 12);
        EXPECT_EQ(test.game.matchWinner, isSeen ? Corner::red : Corner::none);
        EXPECT_EQ(test.match.attackerSide, isSeen ? Corner::red : Corner::blue);
        EXPECT_EQ(test.segment.textMatchResultExtra, isSeen
                                                         ? "Heel attacked Red during the match, causing the DQ."
                                                         : "Heel came to ringside and attacked Red during the match.");
    }
}

} // namespace
} // namespace belltime
