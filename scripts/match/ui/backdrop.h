#pragma once

#include "scripts/shell/state/game_state.h"

#include <string>

namespace belltime {

// The still picture behind a segment that is not watched, by fed and kind of event.
std::string autoFightBackdrop(const GameState& game);

} // namespace belltime
