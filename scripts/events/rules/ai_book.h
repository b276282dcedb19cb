#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/game_state.h"

// How the computer books the active fed's card, once it has been laid out.
namespace belltime {

// From the main event down, so that the top of the bill has first call on the roster.
void bookComputerCard(GameState& game, Random& random);

void aiBookSingles(GameState& game, Random& random, int slot);
void aiBookTag(GameState& game, Random& random, int slot);
void aiBookPromo(GameState& game, Random& random, int slot);

} // namespace belltime
