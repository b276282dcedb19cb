#pragma once

#include "scripts/shell/state/world.h"

#include <string>
#include <vector>

namespace belltime {

// What must hold at the end of every day, and does not: each wrestler stands in one block, at his place; each fed's
// tallies equal a recount; champions and feuds agree from both sides; contracts fit their state.
std::vector<std::string> brokenInvariants(const World& world);

} // namespace belltime
