#pragma once

#include "scripts/match/rules/match_state.h"

// The ring announcer, before the first bell and after the last.
namespace belltime {

void announceMatch(MatchState& match);
void introduceRed(MatchState& match);
void introduceBlue(MatchState& match);
void ringBell(MatchState& match);

// Also writes the result into the card's slot, naming the champions as they were before the match.
void announceResult(MatchState& match);

} // namespace belltime
