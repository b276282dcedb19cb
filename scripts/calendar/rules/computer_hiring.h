#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/game_state.h"

// One fed, drawn by lot, looks a wrestler over. If it wants him and can afford him, it gives him what he expects.
namespace belltime {

void aiSignFreeAgent(World& world, Random& random, Wrestler& wrestler, NewsQueue& news);

// For a wrestler in the last month of his contract.
void aiOfferNextContract(World& world, Random& random, Wrestler& wrestler, NewsQueue& news);

} // namespace belltime
