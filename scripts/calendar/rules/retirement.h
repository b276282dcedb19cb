#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/game_state.h"

namespace belltime {

// A man who has had enough says so, and works out the last month of his contract. True if he is a free agent, and
// so goes at once.
[[nodiscard]] bool checkRetirement(const World& world, Wrestler& wrestler, NewsQueue& news);

// The rookie takes the retired free agent's index, and the last place among the free agents.
void replaceWithRookie(World& world, Random& random, WrestlerId id, NewsQueue& news);

} // namespace belltime
