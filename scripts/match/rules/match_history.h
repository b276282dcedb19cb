#pragma once

#include "scripts/match/rules/match_rating.h"

namespace belltime {

// Puts the match at the head of the history of everyone in it, with the champions as they were before it.
void addMatchHistory(GameState& game, const MatchRating& rating);

// A wrestler is as hot as his latest matches, whatever he was before. He must have had one.
void averageWrestlerHeat(Wrestler& wrestler);

} // namespace belltime
