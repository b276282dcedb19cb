#pragma once

#include "scripts/shell/rules/titles.h"
#include "scripts/shell/state/game_state.h"

// Questions about the match that has just ended.
namespace belltime {

// What the ring knew at the final bell, beyond the result in the card's slot and in `matchWinner` and `winType`.
struct MatchOutcome {
    WrestlerId winnerIndex = nobody; // the legal men; after a draw, red counts as the winner
    WrestlerId loserIndex = nobody;
    double redCrowdHeat = 0;
    double blueCrowdHeat = 0;
};

inline bool isDraw(const GameState& game) {
    return game.matchWinner == Corner::none;
}

inline bool wasSingles(const GameState& game) {
    return game.segmentRunning().participants == 2;
}

// After a draw, red stands in the winners' place and blue in the losers'.
inline Corner winningCorner(const GameState& game) {
    return isDraw(game) ? Corner::red : game.matchWinner;
}

inline Corner losingCorner(const GameState& game) {
    return game.matchWinner == Corner::blue ? Corner::red : Corner::blue;
}

// No belt is won by a team, in a draw or on a disqualification.
inline bool canWinTitle(const GameState& game, Title title) {
    return isAtStake(game.segmentRunning(), title) && wasSingles(game) && !isDraw(game) && game.winType != Finish::dq;
}

} // namespace belltime
