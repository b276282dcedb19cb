#pragma once

#include "scripts/shell/rules/wrestler_standing.h"
#include "scripts/shell/state/world.h"

// The market for wrestlers, in which the player's fed and the computer's go by the same rules.
namespace belltime {

// A contract holds the very things that a wrestler expects of one.
using ContractTerms = ContractExpectation;

// Those who have signed to join later have their places kept for them.
bool rosterHasRoom(const Fed& fed);

// The highest wage that the fed may offer him. It can be negative.
Money contractBudget(const Wrestler& wrestler, const Fed& fed);

bool hasNextContract(const Wrestler& wrestler);
bool isOpenToOffer(const Wrestler& wrestler);

// A fed's own wrestler keeps the place that he has.
bool hasPlaceFor(const Fed& fed, const Wrestler& wrestler);

void startContract(Wrestler& wrestler, const ContractTerms& terms);

// For a free agent, or a wrestler who has already left his old fed's block.
void joinFed(World& world, Wrestler& wrestler, Fed& fed, const ContractTerms& terms);

// It begins when his present contract ends.
void signNextContract(Wrestler& wrestler, Fed& fed, const ContractTerms& terms);

} // namespace belltime
