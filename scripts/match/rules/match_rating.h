#pragma once

#include "scripts/match/rules/match_result.h"
#include "scripts/shell/rules/dice.h"

namespace belltime {

// The buzz that each member of either side takes from a match.
struct MatchRating {
    double winnerHeat = 0;
    double loserHeat = 0;
};

// Sets `matchHeat`, moves the alignments of those who performed, and feeds the feuds between the two sides. It
// judges the two men who were in the ring at the bell, and must see the champions as they were before the match.
MatchRating rateMatch(GameState& game, Random& random, const MatchOutcome& outcome);

} // namespace belltime
