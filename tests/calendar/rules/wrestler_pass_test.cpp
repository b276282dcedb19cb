/*
 * Checks what the daily pass does to wrestlers: heat, morale, birthdays, injuries, retirement,
 * contracts and hiring. The fixture is itself a NewWorld, so tests reach game, random and at()
 * directly, and runPass sets the day and week before it runs the whole pass. Border tables call
 * processBirthday or checkRetirement directly, and healing calls recoverInjuries, while the other
 * tests go through runPass because they depend on the weekday or on several steps following each
 * other.
 */
#include "scripts/calendar/rules/wrestler_pass.h"

#include "scripts/calendar/rules/ageing.h"
#include "scripts/calendar/rules/retirement.h"
#include "scripts/shell/rules/blocks.h"
#include "tests/calendar/prospect.h"
#include "tests/support/invariants.h"
#include "tests/support/new_world.h"

#include <gmock/gmock.h>

namespace belltime {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WrestlerPass : public testing::Test, public NewWorld {
protected:
    WrestlerPass() {
        // Everyone is 25 with a birthday in December, so no birthday or retirement disturbs a test
        // that doesn't ask for one.
        for (Wrestler& wrestler : game.wrestler) {
            wrestler.age = 25;
            wrestler.birthMonth = Month::dec;
        }
    }

    void runPass(Day day, int week, const Reseed& reseed = nullptr) {
        game.dayText = day;
        game.week = week;
        // The queue is emptied first, so a test sees the news of its latest pass alone. The date
        // is set, not advanced, and the same day can be run repeatedly.
        news.clear();
        dailyWrestlerPass(game, random, news, reseed);
    }

    NewsQueue news;
};

TEST_F(WrestlerPass, HeatFadesOnSundaysOnly) {
    at(1).heat = 10;
    at(2).heat = 0.5;
    at(1, freeAgency).heat = 0;
    runPass(Day::sat, 1);
    EXPECT_EQ(at(1).heat, 10);
    runPass(Day::sun, 1);
    // The comparison is exact, so the fade has to give the very double written as 9.9. A heat of
    // 0.5 is low enough to be left as it is, and 0 is lifted to 0.01.
    EXPECT_EQ(at(1).heat, 9.9);
    EXPECT_EQ(at(2).heat, 0.5);
    EXPECT_EQ(at(1, freeAgency).heat, 0.01);
}

TEST_F(WrestlerPass, EveryDayBringsMoraleAndLabelUpToDateAndOffersToAManInHisLastMonth) {
    Wrestler& man = putInLastMonth(makeProspect(at(4)));
    // Overall morale is the mean of the two parts, (6 + 4) / 2 = 5, and replaces the stale 1. The
    // label follows faceIndex in the same way: -3 makes him a heel although he was stored as a
    // face.
    std::tie(man.emotionRecord, man.emotionFed, man.emotionOverall) = std::tuple(6, 4, 1);
    man.faceIndex = -3;
    man.faceHeel = Alignment::face;
    game.fed[zaz].salaryCap = 100000;
    random.script({3});

    runPass(Day::thu, 2);
    EXPECT_EQ(man.emotionOverall, 5);
    EXPECT_EQ(man.faceHeel, Alignment::heel);
    EXPECT_EQ(man.nextContractFed, zaz);
}

TEST_F(WrestlerPass, BirthdaysChangeAbilitiesByAgeAndDetermination) {
    using Abilities = std::array<int, 3>; // skill, work rate, determination
    const struct {
        int newAge;
        Abilities before, after;
    } cases[] = {
        {23, {20, 5, 5}, {20, 6, 6}}, {24, {5, 5, 15}, {6, 5, 15}}, {25, {5, 5, 16}, {6, 6, 17}},
        {26, {5, 5, 15}, {5, 5, 15}}, {30, {5, 5, 16}, {6, 6, 16}}, {31, {5, 5, 20}, {5, 5, 20}},
        {37, {5, 5, 1}, {5, 5, 1}},   {38, {5, 5, 12}, {4, 4, 12}}, {41, {5, 5, 13}, {5, 5, 13}},
        {42, {5, 5, 14}, {4, 4, 13}}, {44, {5, 5, 15}, {4, 5, 15}}, {45, {1, 5, 20}, {1, 4, 19}},
    };
    for (const auto& each : cases) {
        Wrestler man;
        man.age = each.newAge - 1;
        // std::tie can't be assigned from an array, so tuple_cat with one argument first turns it
        // into a tuple.
        std::tie(man.skill, man.workRate, man.determination) = std::tuple_cat(each.before);
        processBirthday(game, man, news);
        EXPECT_EQ((Abilities{man.skill, man.workRate, man.determination}), each.after) << each.newAge;
    }
}

TEST_F(WrestlerPass, BirthdaysFallOnOneMondayAndMakeNewsForOursAndTheFamous) {
    // Without a salary cap the feds can't hire, and no signing gets into the news compared below.
    for (Fed& fed : game.fed) fed.salaryCap = 0;
    for (Wrestler* man : {&at(30), &at(1, ruv), &at(2, ruv)}) {
        man->birthMonth = Month::jan;
        man->birthWeek = 2;
    }
    // Outside our own fed a birthday makes news down to ranking 20. The man at 21 ages in silence,
    // which is why his age is checked at the end; 26 also shows that he had one birthday in three
    // passes.
    at(1, ruv).ranking = 20;
    at(2, ruv).ranking = 21;

    runPass(Day::thu, 2);
    runPass(Day::mon, 2);
    const std::string greeting = " celebrates his birthday this week. He's 26 years old.";
    EXPECT_THAT(news,
                testing::UnorderedElementsAre("<ZUZ Staff> " + at(30).name + greeting, at(1, ruv).name + greeting));
    runPass(Day::mon, 3);
    EXPECT_EQ(at(2, ruv).age, 26);
}

TEST_F(WrestlerPass, AWrestlerIsFitWhenHisLastInjuryHeals) {
    Wrestler& star = at(1, ruv);
    star.ranking = 10;
    star.isInjured = true;
    star.injury[BodyPart::head] = {"a cut", 1, 100};
    star.injury[BodyPart::legs] = {"a sprain", 3, 33.3};
    star.condition[BodyPart::head] = star.condition[BodyPart::legs] = 0;
    game.fed[ruv].injuredWrestlers = 1;

    // The first call heals the head and brings the legs to 33.3, the second brings them to 66.6.
    // The third would make 99.9, but a healed part is set to 100. The weeks lost come to 3, not 4,
    // because a week with two injuries counts once.
    recoverInjuries(game, star, news);
    recoverInjuries(game, star, news);
    EXPECT_EQ(star.injury[BodyPart::head], Injury{});
    EXPECT_EQ(star.condition[BodyPart::legs], 66.6);
    EXPECT_TRUE(star.isInjured);

    recoverInjuries(game, star, news);
    EXPECT_FALSE(star.isInjured);
    EXPECT_EQ(star.condition[BodyPart::legs], 100);
    EXPECT_EQ(star.weeksLostToInjuries, 3);
    EXPECT_EQ(game.fed[ruv].injuredWrestlers, 0);
    EXPECT_THAT(news, ElementsAre(HasSubstr(star.name + " of D-Izer Evadazeza is itching")));
}

TEST_F(WrestlerPass, RetirementGoesByAgeMoraleAndDetermination) {
    const struct {
        int age, morale, determination;
        bool retires;
    } cases[] = {
        {29, 0, 1, false}, {30, 0, 13, true}, {34, 0, 14, false}, {35, 0, 20, true},
        {37, 1, 1, false}, {38, 3, 16, true}, {39, 3, 17, false}, {40, 3, 20, true},
        {44, 4, 1, false}, {45, 6, 13, true}, {60, 4, 14, false},
    };
    for (const auto& each : cases) {
        Wrestler man;
        man.age = each.age;
        man.emotionOverall = each.morale;
        man.determination = each.determination;
        EXPECT_EQ(checkRetirement(game, man, news), each.retires) << each.age;
    }
}

TEST_F(WrestlerPass, AVeteranWorksOutHisContractAndThenMakesWayForARookie) {
    const WrestlerId id = idAt(5);
    Wrestler& veteran = game.wrestler[id];
    veteran.age = 45;
    veteran.determination = 5;
    veteran.contractMonths = 2;
    // The name is copied because the rookie takes over this same entry and overwrites it.
    const std::string name = veteran.name;

    runPass(Day::mon, 1);
    EXPECT_FALSE(veteran.retiring);
    runPass(Day::thu, 1);
    EXPECT_THAT(news, testing::Contains("<ZUZ Staff> " + name +
                                        " has announced that this run with us was his last, as the No. 5 ranked "
                                        "wrestler has decided to retire at the end of his current contract. He is 45 "
                                        "years old."));
    // An announced retirement isn't announced again. The next Monday uses up the second of his 2
    // contract months and makes him a free agent.
    runPass(Day::sat, 1);
    EXPECT_THAT(news, IsEmpty());
    runPass(Day::mon, 1);
    ASSERT_TRUE(veteran.isFreeAgent());

    int reseeds = 0;
    // One man leaves and one arrives, so the count stays the same and the rookie stands in last
    // place among the free agents.
    const int freeAgents = game.freeAgentsWrestlers;
    runPass(Day::thu, 1, [&] { ++reseeds; });
    EXPECT_THAT(news, testing::IsSupersetOf({HasSubstr(name + " has announced his immediate retirement"),
                                             HasSubstr("year old rookie " + game.wrestler[id].name)}));
    EXPECT_EQ(reseeds, 1);
    EXPECT_EQ(wrestlerAt(game, freeAgency, Place{freeAgents}), id);
    EXPECT_FALSE(game.wrestler[id].retiring);
    EXPECT_THAT(brokenInvariants(game), IsEmpty());
}

TEST_F(WrestlerPass, ComputerFedsHireOnMondaysOnlyAndNeitherRookiesNorTheInjured) {
    for (Fed& fed : game.fed) fed.salaryCap = 1'000'000;
    runPass(Day::thu, 2);
    EXPECT_THAT(news, IsEmpty());

    for (const WrestlerId id : blockOf(game, freeAgency)) {
        Wrestler& man = game.wrestler[id];
        // Even ids are due to retire and make way for rookies, and odd ids are injured. So the
        // first Monday finds nobody to hire and all 410 stay. A week later last Monday's rookies
        // can be signed, and the two computer feds grow from 30 to 32, while zuz is left to the
        // player.
        man.retiring = id.value() % 2 == 0;
        man.isInjured = !man.retiring;
        man.injury[BodyPart::back] = {"a slipped disc", 20, 5};
    }
    runPass(Day::mon, 2);
    EXPECT_EQ(game.freeAgentsWrestlers, 410);

    runPass(Day::mon, 2);
    EXPECT_EQ(game.fed[zuz].wrestlers, 30);
    EXPECT_EQ(game.fed[ruv].wrestlers, 32);
    EXPECT_EQ(game.fed[zaz].wrestlers, 32);
}

} // namespace
} // namespace belltime
