#pragma once

#include "scripts/shell/state/game_state.h"

#include <string>
#include <string_view>

// How a match stands, in words.
namespace belltime {

std::string_view energyText(double energy);             // Fairly Energetic
std::string crowdText(double crowdHeat, int faceIndex); // Heavy Booing
std::string clockText(const GameState& game);           // Time: 7:05

} // namespace belltime
