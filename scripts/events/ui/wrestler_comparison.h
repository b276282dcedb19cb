#pragma once

#include "scripts/shell/state/wrestler.h"
#include "scripts/shell/ui/layer.h"

namespace belltime {

// A whole screen that sets two wrestlers side by side, with the bottom button bar left free.
void showComparison(const Layer& layer, const Wrestler& red, const Wrestler& blue);

} // namespace belltime
