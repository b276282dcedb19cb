/*
 * Cuts the ties between a wrestler and a fed on both sides at once, so that no block, feud slot or
 * championship goes on naming a man whose own record has let go of it.
 */
#include "scripts/calendar/rules/departures.h"

#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/titles.h"

#include <algorithm>

namespace belltime {

void removeFromBlock(World& world, FedId fed, WrestlerId id) {
    const Place place = world.wrestler[id].fedRanking;
    platform::check(wrestlerAt(world, fed, place) == id, "a wrestler who leaves a block stands at his place in it");

    const std::span<WrestlerId> block = blockOf(world, fed);
    const auto gap = block.begin() + (place.value() - 1);
    // With five men in the block and place 2 leaving, those at 3, 4 and 5 move up to 2, 3 and 4.
    // When the last man leaves, nothing is copied.
    std::copy(gap + 1, block.end(), gap);
    block.back() = nobody;
    --blockLength(world, fed);
    // The men who moved still carry their old places, and the check above needs place and block to
    // agree.
    renumberBlock(world, fed);
}

void clearFeudLinks(Wrestler& wrestler) {
    wrestler.currentFeud = noFeud;
    wrestler.feudCorner = Corner::none;
    wrestler.rival = nobody;
}

void endFeud(World& world, FedId fed, FeudSlot slot, WrestlerId one, WrestlerId other) {
    world.fed[fed].feud[slot] = {};
    for (const WrestlerId id : {one, other}) {
        if (id != nobody) clearFeudLinks(world.wrestler[id]);
    }
}

void vacateTitles(Wrestler& wrestler, Fed& fed) {
    for (const Title title : bothTitles) {
        if (!holdsTitle(wrestler, title)) continue;
        holdsTitle(wrestler, title) = false;
        championOf(fed, title) = nobody;
    }
}

} // namespace belltime
