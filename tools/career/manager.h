#pragma once

#include "scripts/shell/state/world.h"

namespace belltime {

// What a diligent player does before he advances the game. Once a week he renews the contracts that are running out,
// fills his roster from the free agents and the other feds, and keeps a few feuds going.
void manageFed(World& world);

} // namespace belltime
