#pragma once

#include "scripts/shell/state/game_state.h"

#include <optional>
#include <string>

namespace belltime {

// What the singles match just finished means for the belts at stake, before any has changed hands.
std::optional<std::string> titleNote(const GameState& game, const Wrestler& winner, const Wrestler& loser);

} // namespace belltime
