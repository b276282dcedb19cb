#pragma once

#include "scripts/shell/state/world.h"

#include <optional>
#include <string>

namespace belltime {

// Where the records of a world, each sound by itself, disagree in a way that would break the game. What does no harm
// is let be: a tally that is off, an outdated league table, the links of a feud that is over.
std::optional<std::string> firstContradiction(const World& world, int population = totalWrestlers);

} // namespace belltime
