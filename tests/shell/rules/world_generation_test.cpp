/*
 * Checks what a new world contains and how a single wrestler is made. NewWorld sets up a complete
 * game from a seed, and its tests look at rules that must hold for any seed: full feds, champions
 * in place, valid contracts and different names. Other tests script the random draws or fill in a
 * wrestler by hand, so that exact results can be expected.
 */
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/day_dispatch.h"
#include "scripts/shell/rules/wrestler_creation.h"
#include "scripts/shell/rules/wrestler_standing.h"
#include "tests/support/new_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace belltime {
namespace {

// Reads the fed's block in order of place: the world champion stands at 1 and the intercontinental
// champion at 11. The ASSERT leaves only this function, so the calling test goes on with the next
// fed.
void expectReadyToOpen(NewWorld& world, FedId id) {
    const Fed& fed = world.game.fed[id];
    ASSERT_EQ(fed.wrestlers, 30);
    EXPECT_EQ(fed.monthlyWages, monthlyWageBill(world.game, id));
    EXPECT_EQ(fed.currentWorld, world.idAt(1, id));
    EXPECT_EQ(fed.currentInter, world.idAt(11, id));
    EXPECT_EQ(world.at(1, id).worldsHeld, 1);
    EXPECT_EQ(world.at(11, id).contractTitle, Title::intercontinental);
    for (int place = 1; place <= fed.wrestlers; ++place) {
        const Wrestler& member = world.at(place, id);
        EXPECT_TRUE(member.fed == id && member.fedRanking == Place{place} && !member.contractExpired);
        EXPECT_TRUE(member.age >= 24 && member.contractMonths >= 3 && member.contractMonths <= member.promiseMonths);
        // Heat may not rise from one place to the next. The first man has nobody before him and is
        // compared with himself.
        EXPECT_LE(member.heat, world.at(std::max(1, place - 1), id).heat);
    }
}

TEST(ANewWorld, HasThreeFedsReadyToOpenAndFiveHundredDifferentNames) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        NewWorld world(seed);
        for (const FedId fed : allFeds) expectReadyToOpen(world, fed);

        const auto freeAgents = blockOf(world.game, freeAgency);
        // Three feds of 30 leave 410 of the 500 wrestlers.
        EXPECT_EQ(freeAgents.size(), 410U);
        EXPECT_TRUE(std::is_sorted(freeAgents.begin(), freeAgents.end()));

        std::set<std::string> names;
        for (const Wrestler& wrestler : world.game.wrestler) {
            names.insert(wrestler.name);
            EXPECT_TRUE(wrestler.heat >= 1 && wrestler.heat <= (wrestler.isFreeAgent() ? 12 : 20));
        }
        EXPECT_EQ(names.size(), 500U);
        EXPECT_EQ(world.game.worldRecord[Record::mostPopular].holder,
                  world.game.wrestler[world.game.rankingSlot[1]].name);
    }
}

// The script is used up in the order in which createWrestler draws. A draw that is added, dropped
// or moved there shifts the meaning of every number after it, so the script has to change with it.
TEST(CreatingAWrestler, FollowsTheDrawsInOrder) {
    NewWorld world;
    world.game.month = Month::mar;
    world.game.week = 2;
    world.random.script({2,  1,  1,       // a first name and a surname
                         42, 3,  3,       // 42 years old, with his birthday next week
                         2,  10, 231,     // 5 ft 10 in, 231 lb: exactly 3.3 lb an inch
                         3,               // just a babyface
                         2,  9,  20,   7, // monster, heel, looks, hero
                         16, 8,  3,       // speed, strength, stamina
                         14, 12, 20,      // skill, work rate, charisma
                         5,  4,  1200,    // determination, style, and all the heat that a free agent may have
                         77});
    createWrestler(world.game, world.random, WrestlerId{500}, 1, {18, 45}, Intake::freeAgent);

    const Wrestler& veteran = world.game.wrestler[WrestlerId{500}];
    // A number left over would mean that a draw was skipped.
    EXPECT_EQ(world.random.scriptedDrawsLeft(), 0U);
    EXPECT_EQ(world.game.freeAgentsWrestlers, 410);
    // In March 2021 he is 42 with his birthday still to come, so he was born in 2021 - 42 - 1 =
    // 1978.
    EXPECT_EQ(veteran.birthYear, 1978);
    EXPECT_EQ(veteran.faceHeel, Alignment::face);
    // The speed drawn as 16 becomes 14 and the stamina of 3 becomes 1, but the monster rating of 2
    // is not above 2 and stays.
    EXPECT_EQ(std::tie(veteran.monsterRating, veteran.goodLooks, veteran.speed, veteran.stamina, veteran.skill),
              std::tuple(2, 18, 14, 1, 12))
        << "age takes 2 off whatever is above 2";
    EXPECT_EQ(veteran.style, Style::allRounder);
    // Heat is drawn in hundredths, so 1200 is 12.
    EXPECT_EQ(veteran.heat, 12);
}

TEST(CreatingAWrestler, GivesAFixedGimmickItsOwnBody) {
    NewWorld world;
    const auto giant = std::find_if(world.game.wrestler.begin(), world.game.wrestler.end(),
                                    [](const Wrestler& wrestler) { return wrestler.name == "Giant Ruble"; });
    // Must come before the checks below, which read through the iterator.
    ASSERT_NE(giant, world.game.wrestler.end());
    EXPECT_EQ(std::tie(giant->heightTotalIns, giant->weight, giant->faceIndex), std::tuple(84, 394, 10));
    EXPECT_EQ(giant->style, Style::brawler);
}

TEST(ContractExpectations, FollowAgeRatingAndHeat) {
    struct Case {
        int age;
        double heat;
        int abilities;
        ContractExpectation expected;
    };
    // The ages lie on both sides of a limit: 21 expects 6 months and 22 expects 12, while 40
    // expects 48 and 41 only 24.
    const Case cases[] = {
        {21, 1, 1, {6, 3000, Title::none}},
        {22, 10, 1, {12, 25'000, Title::none}},
        {40, 10.01, 8, {48, 80'000, Title::intercontinental}},
        {41, 14, 18, {24, 150'000, Title::intercontinental}},
        {51, 14.25, 18, {6, 250'000, Title::world}}, // 16.5 rounds up
    };
    for (const Case& c : cases) {
        Wrestler wrestler{.age = c.age, .heat = c.heat};
        // All six abilities get the same value, so their average is that value too.
        wrestler.skill = wrestler.speed = wrestler.strength = c.abilities;
        wrestler.stamina = wrestler.workRate = wrestler.charisma = c.abilities;
        const ContractExpectation expected = calcContractExpectation(wrestler);
        EXPECT_EQ(expected.months, c.expected.months) << c.age;
        EXPECT_EQ(expected.wage, c.expected.wage) << c.age;
        EXPECT_EQ(expected.title, c.expected.title) << c.age;
    }
}

} // namespace
} // namespace belltime
