#pragma once

#include "scripts/shell/state/game_state.h"

namespace belltime {

// On his fed's pay day a month of his contract has gone. With one left he opens to offers; with none he is
// renewed, moves or is released.
void processContract(World& world, Wrestler& wrestler, NewsQueue& news);

} // namespace belltime
