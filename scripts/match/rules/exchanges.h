#pragma once

#include "scripts/match/rules/match_state.h"

// Who has the initiative, what he tries, and what comes of it.
namespace belltime {

void decideFirstAttacker(MatchState& match);

// A cover, a try for a tag, or a move.
void chooseMove(MatchState& match);

void resolveMove(MatchState& match);
void resolveSubmissionAttempt(MatchState& match);

// After a failed attack, the initiative usually changes hands.
void resolveReversal(MatchState& match);

} // namespace belltime
