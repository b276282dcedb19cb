#pragma once

#include "scripts/match/rules/match_state.h"

// Now and then the attacker does one of these, and keeps the initiative. Otherwise he chooses a move.
namespace belltime {

void heelTactics(MatchState& match); // taunts or cheats
void faceTactics(MatchState& match); // works the crowd

} // namespace belltime
