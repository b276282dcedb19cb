#pragma once

#include "scripts/match/rules/match_result.h"
#include "scripts/shell/rules/dice.h"

namespace belltime {

// The steps after the bell of the match that is running: rates it, and writes it into the wrestlers' histories,
// the records, the titles and the injury list.
void settleMatch(GameState& game, Random& random, const MatchOutcome& outcome);

} // namespace belltime
