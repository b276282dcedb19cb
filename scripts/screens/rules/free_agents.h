#pragma once

#include "scripts/shell/state/world.h"

namespace belltime {

// Rates every free agent afresh and puts their block in order of rating. A lone free agent is left as he is.
void sortFreeAgents(World& world);

} // namespace belltime
