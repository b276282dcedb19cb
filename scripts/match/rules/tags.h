#pragma once

#include "scripts/match/rules/match_state.h"

// Which member of a team is in the ring.
namespace belltime {

void pickStartingWrestlers(MatchState& match);

// It takes the place of a move, whether the tag is made or not, but takes no time.
void tryTagIn(MatchState& match, Side& side);

} // namespace belltime
