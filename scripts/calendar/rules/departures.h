#pragma once

#include "scripts/shell/state/world.h"

// What a wrestler leaves behind when he goes.
namespace belltime {

// Closes his gap in the block of a fed, or of `freeAgency`. His own `fedRanking` is left for the next block to set.
void removeFromBlock(World& world, FedId fed, WrestlerId id);

void clearFeudLinks(Wrestler& wrestler);

// Frees the slot and clears the links of both men, either of whom may be `nobody`.
void endFeud(World& world, FedId fed, FeudSlot slot, WrestlerId one, WrestlerId other);

void vacateTitles(Wrestler& wrestler, Fed& fed);

} // namespace belltime
