#include "scripts/screens/rules/free_agents.h"

#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/rankings.h"
#include "scripts/shell/rules/wrestler_standing.h"

namespace belltime {

void sortFreeAgents(World& world) {
    const std::span<WrestlerId> block = blockOf(world, freeAgency);
    if (block.size() < 2) return;
    const auto ratingOf = [&](WrestlerId id) { return world.wrestler[id].averageRating; };

    // The leader defends his place against the runner-up's old rating, which settles a tie between their new ones.
    if (calcAverageRating(world.wrestler[block[0]]) < ratingOf(block[1])) std::swap(block[0], block[1]);

    for (const WrestlerId id : block) calcAverageRating(world.wrestler[id]);
    gnomeSortDescending(block, ratingOf);
    renumberBlock(world, freeAgency);
}

} // namespace belltime
