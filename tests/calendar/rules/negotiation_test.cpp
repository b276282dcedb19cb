/*
 * Tests the talks between the player's fed and one wrestler: how the offer opens, how far each
 * term can be stepped, what he answers, and what signing does to him and to the fed. A Negotiation
 * is made for a man's licence number, stepped term by term, and then either asked for its answer
 * or signed.
 */
#include "scripts/calendar/rules/negotiation.h"

#include "tests/calendar/prospect.h"
#include "tests/support/invariants.h"
#include "tests/support/new_world.h"

#include <gmock/gmock.h>

namespace belltime {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Talks : public testing::Test, public NewWorld {
protected:
    Talks() { ours.salaryCap = 100000; }

    // Both refer into the game of the NewWorld base, which is built before these members.
    Fed& ours = game.fed[zuz];
    Wrestler& freeAgent = makeProspect(at(7, freeAgency));
};

TEST_F(Talks, EachTermIsJudgedAtItsOwnLimit) {
    // The offer opens at his own expectations of 24 months, the Intercontinental title and $80000,
    // and each case changes one term. One month either way is refused and a greater title is
    // welcome. $76000 is still accepted, but $75000 is not.
    const struct {
        Term term;
        int by;
        const char* reply;
    } cases[] = {
        {Term::months, -1, "<Rex> I expect a longer contract than 23 months."},
        {Term::months, 1, "<Rex> I don't want to commit myself to 25 months with you."},
        {Term::titleShot, -1, "a shot at the Intercontinental Championship."},
        {Term::titleShot, 1, "Excellent!"},
        {Term::wage, -4000, "Excellent!"},
        {Term::wage, -5000, "more than $75000 a month. try something in the region of $88000."},
    };
    for (const auto& each : cases) {
        Negotiation talks(game, freeAgent.licenseNo);
        talks.step(each.term, each.by);
        const Answer answer = talks.answer();
        EXPECT_THAT(answer.lines.front(), HasSubstr(each.reply));
        // Acceptance is a single line. A refusal has a line for the objection and at least one
        // more after it.
        EXPECT_EQ(answer.isAccepted, answer.lines.size() == 1) << each.reply;
    }
}

TEST_F(Talks, StepsStopAtTheirLimitsAndTitlesGoRound) {
    Negotiation talks(game, freeAgent.licenseNo);
    const auto offerAfter = [&](int direction) {
        // Eleven presses go past every limit: 24 months plus 66 stops at 48, and $80000 plus
        // 110000 stops at the cap of $100000. Titles have no end to stop at, so eleven steps up
        // reach none and eleven down lead back to the Intercontinental.
        for (int press = 0; press < 11; ++press) {
            talks.step(Term::months, 6 * direction);
            talks.step(Term::titleShot, direction);
            talks.step(Term::wage, 10000 * direction);
        }
        return std::tuple(talks.offer().months, talks.offer().title, talks.offer().wage);
    };
    EXPECT_EQ(offerAfter(1), std::tuple(48, Title::none, 100000));
    EXPECT_EQ(offerAfter(-1), std::tuple(1, Title::intercontinental, 1000));
}

TEST_F(Talks, AnOverspentFedCanSignNobody) {
    ours.salaryCap = -5000;
    Negotiation talks(game, freeAgent.licenseNo);
    // The offer cannot open above the cap, even when the cap is below zero.
    EXPECT_EQ(talks.offer().wage, -5000);
    talks.step(Term::wage, -1000);
    // The lowest wage wins over the cap, so a step down from -5000 ends at 1000.
    EXPECT_EQ(talks.offer().wage, 1000);
    EXPECT_THAT(talks.answer().objections, ElementsAre(Term::wage));
}

TEST_F(Talks, AManWithAGrudgeHearsNoOffer) {
    freeAgent.happyWithPlayer = false;
    const Negotiation talks(game, freeAgent.licenseNo);
    EXPECT_EQ(talks.offer().months, 0);
    // A single line usually means that he accepts, but here it is a flat refusal.
    EXPECT_THAT(talks.answer().lines, ElementsAre(HasSubstr("You should have treated me better")));
    EXPECT_FALSE(talks.answer().isAccepted);
}

TEST_F(Talks, AnInjuredFreeAgentJoinsAtOnceAndIsCounted) {
    freeAgent.isInjured = true;
    // Noted before the signing, because the free agents close up afterwards and the eighth man
    // moves to place 7.
    const WrestlerId nextInLine = idAt(8, freeAgency);
    Negotiation talks(game, freeAgent.licenseNo);
    talks.step(Term::titleShot, 1);
    talks.sign();

    EXPECT_EQ(idAt(31), freeAgent.licenseNo);
    EXPECT_EQ(idAt(7, freeAgency), nextInLine);
    // He was offered a step more than he expected, but the promise he will hold us to is the title
    // that he expected.
    EXPECT_EQ(freeAgent.promiseTitle, Title::intercontinental);
    // The cap of 100000 loses his 80000 at once, and his injury is added to the fed's count. The
    // player's own signing leaves monthHirings at 0.
    EXPECT_EQ(std::tuple(ours.salaryCap, ours.injuredWrestlers, ours.monthHirings), std::tuple(20000, 1, 0));
    EXPECT_THAT(brokenInvariants(game), IsEmpty());
}

TEST_F(Talks, OurOwnMansWageCountsInTheBudgetButHisNewOneComesOffTheCap) {
    Wrestler& man = putInLastMonth(makeProspect(at(4)));
    man.promiseWage = 80000;
    ours.salaryCap = 10000;
    Negotiation talks(game, man.licenseNo);
    // The budget is the cap of 10000 plus his present 80000, so the step from 80000 towards 100000
    // stops at 90000.
    talks.step(Term::wage, 20000);
    talks.sign();

    EXPECT_EQ(std::tuple(man.promiseWage, man.nextPromiseWage, man.nextContractFed), std::tuple(80000, 90000, zuz));
    // The whole 90000 comes off the cap of 10000, as his present wage is not given back here. He
    // already has his place, so nobody is pending.
    EXPECT_EQ(std::tuple(ours.salaryCap, ours.pendingWrestlers), std::tuple(-80000, 0));
}

} // namespace
} // namespace belltime
