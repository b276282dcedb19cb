#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/game_state.h"

namespace belltime {

// Plays the promo in the slot that is running: settles its kind and its winner, sets `matchHeat`, and moves the heat
// and alignment of those who take part, and their feud.
void runPromo(GameState& game, Random& random);

// How well he carries off this stance, from 0 to 20.
int promoCharacterScore(const Wrestler& wrestler, Tactics stance);

} // namespace belltime
