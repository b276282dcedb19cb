#pragma once

#include "scripts/calendar/rules/wrestler_pass.h"
#include "scripts/shell/state/game_state.h"

namespace belltime {

void advanceDate(Calendar& today);

// Closes the show day and opens the next. Gives all the news for it, beginning with what was queued.
NewsQueue runDailyUpdate(GameState& game, Random& random, const Reseed& reseed = nullptr);

} // namespace belltime
