#pragma once

#include "scripts/shell/state/wrestler.h"

// What follows from a wrestler's own record: his alignment, his mood, his fitness and his worth.
namespace belltime {

struct ContractExpectation {
    int months = 0;
    Money wage = 0;
    Title title = Title::none; // the title shot that he wants
};

void classifyFaceHeel(Wrestler& wrestler);
void calcMorale(Wrestler& wrestler);
bool isPartInjured(const Wrestler& wrestler, BodyPart part);

// Both refresh his `averageRating`.
int calcAverageRating(Wrestler& wrestler);
ContractExpectation calcContractExpectation(Wrestler& wrestler);

// Clears his present contract and his next.
void freeAgentContractState(Wrestler& wrestler);

} // namespace belltime
