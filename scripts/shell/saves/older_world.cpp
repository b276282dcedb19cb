/*
 * Brings a world loaded with fewer wrestlers up to full size: the newcomers join as free agents,
 * and the slots behind their block are emptied.
 */
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/world_generation.h"
#include "scripts/shell/saves/save_table.h"

namespace belltime {

void addMissingWrestlers(World& world, Random& random) {
    for (int index = wrestlersInOlderWorld + 1; index <= totalWrestlers; ++index) {
        createFounder(world, random, WrestlerId{index}, Intake::freeAgent);
        appendToBlock(world, freeAgency, WrestlerId{index});
    }
    // A start of 81 with 20 free agents fills slots 81 to 100, so 101 is the first one cleared.
    const int firstUnused = world.freeAgentsRankingSlotStart + world.freeAgentsWrestlers;
    for (int slot = firstUnused; slot <= World::Blocks::size(); ++slot) world.fedRankingSlot[slot] = nobody;
}

} // namespace belltime
