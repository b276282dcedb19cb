#pragma once

#include "scripts/match/rules/match_state.h"

// The one engine of singles and tag matches, watched and simulated.
namespace belltime {

// Sets up the match of slot `matchRunning`. Unless it is then given a spectator, nothing is said and nothing waits.
MatchState initMatch(GameState& game, Random& random);

// One pass: runs states for as long as each leads on to a later one and the spectator keeps up. The match has been
// played and settled once it reaches `postFight`.
void matchFrame(MatchState& match);

// Plays and settles the match of slot `matchRunning`, unwatched.
void simulateMatch(GameState& game, Random& random);

} // namespace belltime
