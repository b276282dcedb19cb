#pragma once

#include "scripts/match/rules/match_state.h"

// A heel from the back may come down to a singles match and strike one of the two men.
namespace belltime {

// Notes in the card's slot who it is, if anybody, and whom he is after.
void pickOutsideAttacker(MatchState& match);

// He comes down, prowls or strikes in place of the attacker's move, or else lets him choose one.
void runOutsideAttacker(MatchState& match);

} // namespace belltime
