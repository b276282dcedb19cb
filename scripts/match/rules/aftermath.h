#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/game_state.h"

namespace belltime {

// What the ring knew at the final bell, beyond the result in the card's slot and in `matchWinner` and `winType`.
struct MatchOutcome {
    WrestlerId winnerIndex = nobody; // the legal men; after a draw, red counts as the winner
    WrestlerId loserIndex = nobody;
    double redCrowdHeat = 0;
    double blueCrowdHeat = 0;
};

// The steps after the bell of the match that is running: rates it, and writes it into the wrestlers' histories,
// the records, the titles and the injury list.
void settleMatch(GameState& game, Random& random, const MatchOutcome& outcome);

} // namespace belltime
