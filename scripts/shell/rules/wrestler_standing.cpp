/*
 * Works out what follows from a wrestler's own figures and writes most of it back into his record.
 * The contract expectation is looked up in step tables by age, average rating and heat, so it
 * moves whenever one of these does.
 */
#include "scripts/shell/rules/wrestler_standing.h"

#include "scripts/shell/rules/numbers.h"
#include "scripts/shell/rules/steps.h"

namespace belltime {
namespace {

// A man of 33 falls in the row for 35 and expects 36 months; past 50 it is 6.
constexpr Step<int> monthsByAge[] = {{21, 6}, {25, 12}, {30, 24}, {35, 36}, {40, 48}, {45, 24}, {50, 18}};
constexpr Step<Money> wageByRating[] = {
    {17, 250000}, {13, 150000}, {9, 80000}, {5, 25000}, {4, 10000}, {3, 8000}, {2, 5000},
};
// The heat must be above the bound: exactly 14 still means the intercontinental title.
constexpr Step<Title> titleShotByHeat[] = {{14, Title::world}, {10, Title::intercontinental}};

} // namespace

void classifyFaceHeel(Wrestler& wrestler) {
    wrestler.faceHeel = Alignment::tweener;
    // From -2 to 2 he stays a tweener.
    if (wrestler.faceIndex > 2) wrestler.faceHeel = Alignment::face;
    if (wrestler.faceIndex < -2) wrestler.faceHeel = Alignment::heel;
}

void calcMorale(Wrestler& wrestler) {
    wrestler.emotionOverall = rounded((wrestler.emotionRecord + wrestler.emotionFed) / 2.0);
}

bool isPartInjured(const Wrestler& wrestler, BodyPart part) {
    return wrestler.injury[part].name != uninjured;
}

int calcAverageRating(Wrestler& wrestler) {
    // Heat has four of the ten shares: heat 12 and six ratings of 10 make 108, which rounds to 11
    // and a wage of 80000.
    const double total = wrestler.heat * 4 + wrestler.skill + wrestler.speed + wrestler.strength + wrestler.stamina +
                         wrestler.workRate + wrestler.charisma;
    wrestler.averageRating = rounded(total / 10);
    return wrestler.averageRating;
}

ContractExpectation calcContractExpectation(Wrestler& wrestler) {
    return {
        .months = firstAtMost(monthsByAge, wrestler.age, 6),
        .wage = firstAtLeast(wageByRating, calcAverageRating(wrestler), 3000),
        .title = firstAbove(titleShotByHeat, wrestler.heat, Title::none),
    };
}

void freeAgentContractState(Wrestler& wrestler) {
    // Expired but not expiring is the pair that `firstContradiction` demands of a free agent.
    wrestler.contractExpiring = false;
    wrestler.contractExpired = true;
    wrestler.promiseMonths = wrestler.nextPromiseMonths = wrestler.contractMonths = 0;
    wrestler.promiseTitle = wrestler.nextPromiseTitle = wrestler.contractTitle = Title::none;
    wrestler.promiseWage = wrestler.nextPromiseWage = 0;
    wrestler.nextContractFed = freeAgency;
}

} // namespace belltime
