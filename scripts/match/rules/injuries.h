#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/game_state.h"

namespace belltime {

// Turns the punishment that he took in a match into injuries and their news, and rests him for his next match.
void checkInjuries(GameState& game, Random& random, Wrestler& wrestler);

} // namespace belltime
