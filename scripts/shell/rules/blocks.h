#pragma once

#include "scripts/shell/state/world.h"

#include <span>

// The blocks of `fedRankingSlot`. Wherever a fed is asked for here, `freeAgency` names the free agents.
namespace belltime {

int blockStart(const World& world, FedId fed);
int& blockLength(World& world, FedId fed);

std::span<WrestlerId> blockOf(World& world, FedId fed);
std::span<const WrestlerId> blockOf(const World& world, FedId fed);

// `nobody` for a place that is not filled.
WrestlerId wrestlerAt(const World& world, FedId fed, Place place);
WrestlerId hottestWrestler(const World& world, FedId fed);
WrestlerId coldestWrestler(const World& world, FedId fed);

void appendToBlock(World& world, FedId fed, WrestlerId id);

// Sets the `fedRanking` of every member to his place.
void renumberBlock(World& world, FedId fed);

} // namespace belltime
