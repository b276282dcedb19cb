#pragma once

#include "scripts/shell/state/world.h"

#include <cstddef>
#include <iterator>
#include <utility>

namespace belltime {

// The league table fills at most thirty slots of `rankingSlot`, and the slot after them is always empty.
inline constexpr int leagueSlots = 31;

// Stable, and quick on a list that is nearly in order already, as the game's lists are.
template <class List, class KeyOf> void gnomeSortDescending(List&& list, KeyOf keyOf) {
    for (std::size_t next = 1; next < std::size(list); ++next) {
        for (std::size_t at = next; at > 0 && keyOf(list[at]) > keyOf(list[at - 1]); --at) {
            std::swap(list[at], list[at - 1]);
        }
    }
}

// Puts a fed's block in order of heat.
void calcFedRankings(World& world, FedId fed);

// Builds the league table from the head of each fed's block, and keeps the record of the most popular wrestler.
void calcTop10Heat(World& world);

} // namespace belltime
