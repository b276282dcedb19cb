#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/rules/wrestler_creation.h"
#include "scripts/shell/state/game_state.h"

namespace belltime {

// Empties the world and sets the calendar to the first day of a career.
void clearWorld(GameState& game);

// Fills an empty world with its feds, wrestlers, contracts, champions, rankings and records.
void generateWorld(GameState& game, Random& random);

// One of the wrestlers with whom a world starts, with a stand-in for his league place.
void createFounder(World& world, Random& random, WrestlerId id, Intake intake);

} // namespace belltime
