/*
 * Tests the rules by which the computer hires men and by which contracts run down, end and are
 * renewed, without any screen. Each test starts from a new world, bends a few fields to reach one
 * limit, scripts the random draws where the computer chooses, and then compares the men, the feds
 * and the news. The later tests share a fixture that also checks the whole game's invariants as
 * each of them ends.
 */
#include "scripts/calendar/rules/computer_hiring.h"
#include "scripts/calendar/rules/contract_countdown.h"
#include "scripts/calendar/rules/signing.h"
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/titles.h"
#include "tests/calendar/prospect.h"
#include "tests/support/invariants.h"
#include "tests/support/new_world.h"

#include <gmock/gmock.h>

namespace belltime {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using Tweak = std::function<void(Wrestler&, Fed&)>;

TEST(ComputerHiring, TakesAFreeAgentOnlyWhenEverythingAllows) {
    // Each case bends one thing in a setting where the hiring just succeeds, because his wage of
    // 80000 is the whole cap. A refusal therefore has a single cause, and limits are tried from
    // both sides, such as 9 and 10 pending men.
    const struct {
        const char* why;
        Tweak tweak;
        bool signs;
    } cases[] = {
        {"the wage is the whole cap", [](Wrestler&, Fed&) {}, true},
        {"too dear", [](Wrestler&, Fed& fed) { --fed.salaryCap; }, false},
        {"two hired already", [](Wrestler&, Fed& fed) { fed.monthHirings = 2; }, false},
        {"one place left", [](Wrestler&, Fed& fed) { fed.pendingWrestlers = 9; }, true},
        {"no place left", [](Wrestler&, Fed& fed) { fed.pendingWrestlers = 10; }, false},
        {"a grudge", [](Wrestler& man, Fed&) { man.unhappyPastFed = ruv; }, false},
        {"rates 9", [](Wrestler& man, Fed&) { man.heat = 9; }, true},
        {"rates 8", [](Wrestler& man, Fed&) { man.heat = 8; }, false},
    };
    for (const auto& each : cases) {
        NewWorld world;
        Wrestler& man = makeProspect(world.at(7, freeAgency));
        Fed& fed = world.game.fed[ruv];
        fed.salaryCap = 80000;
        fed.skillShortage = Tier::main;
        each.tweak(man, fed);
        NewsQueue news;
        // The draw picks the fed that is hiring: 2 is the RUV here, and in the poaching test below
        // 1 is the ZUZ and 3 the ZAZ.
        world.random.script({2});
        aiSignFreeAgent(world.game, world.random, man, news);

        EXPECT_EQ(man.fed, each.signs ? ruv : freeAgency) << each.why;
        if (!each.signs) continue;
        // The RUV has thirty men, so the new one comes in at place 31.
        EXPECT_EQ(world.idAt(31, ruv), man.licenseNo);
        // Hiring a free agent leaves the computer's cap as it was and is counted in monthHirings
        // instead.
        EXPECT_EQ(std::tuple(fed.salaryCap, fed.monthHirings, news.size()), std::tuple(80000, 1, 1U));
    }
}

TEST(ComputerHiring, KeepsItsOwnDeterminedYoungsterOutOfHisOwnWage) {
    // The two ages lie on either side of the limit: at 34 he is kept, at 35 he is not.
    for (const int age : {34, 35}) {
        NewWorld world;
        Wrestler& man = putInLastMonth(makeProspect(world.at(3, ruv)));
        // With this heat he rates below the 9 that a free agent needs, so he cannot be kept on his
        // rating alone.
        man.heat = 7;
        man.determination = 13;
        man.age = age;
        man.promiseWage = 25000;
        Fed& fed = world.game.fed[ruv];
        // An empty cap and two hirings would each rule out a stranger. His own fed can still renew
        // with him, and the cap stays at 0 afterwards.
        fed.salaryCap = 0;
        fed.monthHirings = 2;
        fed.skillShortage = Tier::main;
        NewsQueue news;
        world.random.script({2});
        aiOfferNextContract(world.game, world.random, man, news);

        EXPECT_EQ(hasNextContract(man), age == 34);
        EXPECT_EQ(fed.salaryCap, 0);
        EXPECT_EQ(fed.pendingWrestlers, 0);
    }
}

class Contract : public testing::Test, public NewWorld {
protected:
    // Runs after every test of this fixture, so each of them must leave lists, counts and titles
    // in agreement.
    ~Contract() override { EXPECT_THAT(brokenInvariants(game), IsEmpty()); }

    void payDay(Wrestler& man) {
        // A month of the contract passes in week 1 for the player's men and in week 4 for those of
        // other feds. In the wrong week the call would not count it.
        game.week = man.fed == zuz ? 1 : 4;
        // Cleared so that a test sees the news of this pay day alone.
        news.clear();
        processContract(game, man, news);
    }

    NewsQueue news;
};

TEST_F(Contract, TheLastMonthBringsHisVerdictOnThePromise) {
    // A promise is kept by the title itself or by a greater one: a World shot satisfies an
    // Intercontinental promise, but not the other way round.
    const struct {
        Title promised, given;
        bool isHappy;
    } cases[] = {
        {Title::world, Title::intercontinental, false},
        {Title::none, Title::none, true},
        {Title::intercontinental, Title::none, false},
        {Title::intercontinental, Title::world, true},
    };
    Wrestler& man = at(2);
    for (const auto& each : cases) {
        // Pay day turns two months into the last one, which is when he gives his verdict. The same
        // man serves every case, so this is set again each time.
        man.contractMonths = 2;
        man.promiseTitle = each.promised;
        man.contractTitle = each.given;
        payDay(man);
        EXPECT_EQ(man.emotionFed, each.isHappy ? 6 : 0);
        EXPECT_EQ(man.happyWithPlayer, each.isHappy);
        EXPECT_THAT(news, ElementsAre(EndsWith(each.isHappy ? "soon enough." : "to do with our fed.")));
    }
}

TEST_F(Contract, AnUnhappyChampionWalksOutOnHisBeltsAndHisFeud) {
    Wrestler& man = putInLastMonth(makeProspect(at(1)));
    Wrestler& rival = at(2);
    // The first man of the ZUZ is World Champion already, so this gives him a second belt to leave
    // behind.
    awardTitle(game, zuz, Title::intercontinental, man.licenseNo);
    game.fed[zuz].feud[FeudSlot{3}] = {.red = rival.licenseNo, .blue = man.licenseNo, .buzz = 9, .active = true};
    man.currentFeud = rival.currentFeud = FeudSlot{3};
    man.rival = rival.licenseNo;
    rival.rival = man.licenseNo;
    man.happyWithFed = man.happyWithPlayer = false;
    payDay(man);

    EXPECT_THAT(news,
                ElementsAre("<ZUZ Staff> Rex has reached the end of his contract with us. He's unhappy with the way "
                            "he's been treated here and said that he doesn't want anything more to do with our fed.",
                            "<ZUZ Staff> Rex was our reigning World Champion, so that title will now become vacant.",
                            EndsWith("Intercontinental Champion, so that title wil now become vacant.")));
    // He goes to the cold end of the free agents, although his heat of 12 is unchanged by the
    // test.
    EXPECT_EQ(coldestWrestler(game, freeAgency), man.licenseNo);
    EXPECT_EQ(man.promiseMonths, 999);
    EXPECT_EQ(man.unhappyPastFed, zuz);
    EXPECT_FALSE(man.happyWithPlayer);
    // The whole slot is wiped, not just marked as inactive, so nothing of the old feud is left for
    // the next one.
    EXPECT_EQ(game.fed[zuz].feud[FeudSlot{3}], Feud{});
}

TEST_F(Contract, ReleaseByAnotherFedEndsAGrudgeAgainstThePlayer) {
    Wrestler& man = putInLastMonth(makeProspect(at(30, ruv)));
    // This grudge is against the player, though he works for the RUV. His release there clears it,
    // whereas the man released by the ZUZ above keeps his.
    man.happyWithPlayer = false;
    payDay(man);
    EXPECT_TRUE(man.happyWithPlayer);
    EXPECT_THAT(news, ElementsAre(testing::StartsWith(
                          "Rex, ranked No.30 in the RUV, has reached the end of his contract and has been released.")));
}

TEST_F(Contract, ARenewedChampionKeepsHisPlaceAndHasHadHisShot) {
    Wrestler& man = putInLastMonth(at(1));
    signNextContract(man, game.fed[zuz], {.months = 12, .wage = 123000, .title = Title::world});
    payDay(man);

    EXPECT_THAT(news, IsEmpty());
    EXPECT_EQ(hottestWrestler(game, zuz), man.licenseNo);
    // He holds the World title, so the shot promised in his new contract counts as given from the
    // first day.
    EXPECT_EQ(std::tuple(man.contractMonths, man.promiseWage, man.contractTitle), std::tuple(12, 123000, Title::world));
    // The next contract has become the current one and must be cleared, or it would start once
    // more when this one ends.
    EXPECT_FALSE(hasNextContract(man));
}

TEST_F(Contract, ARivalFedPoachesOurManAndHeMovesWithHisInjury) {
    leaveFit(game, zuz, 29);
    Wrestler& man = putInLastMonth(makeProspect(at(30)));
    man.contractTitle = Title::world;
    game.fed[zaz].salaryCap = 100000;
    // The first draw names the player's own fed, so that call does nothing. The second names the
    // ZAZ, which signs him.
    random.script({1, 3});
    aiOfferNextContract(game, random, man, news); // the computer never signs for the player
    aiOfferNextContract(game, random, man, news);
    EXPECT_THAT(news, ElementsAre("<ZUZ Staff> Rex, ranked No.30 with us, has just signed a contract with the ZAZ, "
                                  "which will start when his current contract expires."));
    // The 80000 comes off the ZAZ's cap when he signs, not when he arrives.
    EXPECT_EQ(game.fed[zaz].salaryCap, 20000);

    payDay(man);
    EXPECT_THAT(news, ElementsAre(EndsWith("contract with us, and has now left to join the ZAZ.")));
    EXPECT_EQ(idAt(31, zaz), man.licenseNo);
    EXPECT_EQ(game.fed[zaz].monthHirings, 1);
    // The terms agreed earlier have now become his current contract.
    EXPECT_EQ(std::tuple(man.contractMonths, man.promiseWage, man.promiseTitle),
              std::tuple(24, 80000, Title::intercontinental));
    EXPECT_EQ(man.contractTitle, Title::none) << "the shot that he had with us does not count there";
}

} // namespace
} // namespace belltime
