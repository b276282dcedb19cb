#pragma once

#include "scripts/match/rules/match_state.h"

// The ways in which a fall is won: each routine is one tick of a hold or one count of the referee's.
namespace belltime {

void runSubmissionHold(MatchState& match);

void checkPinfall(MatchState& match);
void pinfallCount(MatchState& match);

// Every exchange ends here. The referee counts only while somebody is outside.
void countOutTick(MatchState& match);

} // namespace belltime
