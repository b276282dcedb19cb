#pragma once

#include "scripts/shell/state/game_state.h"

// What a week does to a wrestler.
namespace belltime {

void decayHeat(Wrestler& wrestler);

// Does nothing unless he was born in this week of the year.
void processBirthday(const World& world, Wrestler& wrestler, NewsQueue& news);

void recoverInjuries(World& world, Wrestler& wrestler, NewsQueue& news);

} // namespace belltime
