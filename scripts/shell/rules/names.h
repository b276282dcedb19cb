#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/world.h"

#include <cstddef>
#include <string>

namespace belltime {

inline constexpr std::size_t longestName = 25; // bytes

// A ring name that no wrestler with an index below `nameBound` bears.
std::string createName(const World& world, Random& random, int nameBound);

} // namespace belltime
