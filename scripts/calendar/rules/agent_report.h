#pragma once

#include "scripts/shell/state/world.h"

#include <string>

// The three paragraphs of an agent's or a scout's report.
namespace belltime {

std::string agentSummary(const World& world, const Wrestler& wrestler);
std::string agentRole(const Wrestler& wrestler);
std::string agentFuture(const Wrestler& wrestler);

} // namespace belltime
