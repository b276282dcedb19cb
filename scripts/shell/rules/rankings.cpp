/*
 * Orders wrestlers by heat, within a fed and across all of them. The league table takes the first
 * ten of each block as they stand, so calcFedRankings must have sorted a block whose heat has
 * changed before calcTop10Heat runs.
 */
#include "scripts/shell/rules/rankings.h"

#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/world_records.h"

#include <algorithm>

namespace belltime {
namespace {

constexpr std::size_t rankedFromEachFed = 10;
constexpr int fewestForALeague = 10;

void sortByHeat(const World& world, std::span<WrestlerId> list) {
    gnomeSortDescending(list, [&](WrestlerId id) { return world.wrestler[id].heat; });
}

void buildLeagueTable(World& world) {
    // Without this, a wrestler who drops out of the table would keep his old ranking.
    for (Wrestler& wrestler : world.wrestler) wrestler.ranking = none;
    for (WrestlerId& slot : world.rankingSlot.slice(1, leagueSlots)) slot = nobody;

    int ranked = 0;
    for (const FedId fed : allFeds) {
        const auto block = blockOf(world, fed);
        for (const WrestlerId id : block.first(std::min(block.size(), rankedFromEachFed))) {
            // Counting up first makes slot 1 the first one filled.
            world.rankingSlot[++ranked] = id;
        }
    }
    sortByHeat(world, world.rankingSlot.slice(1, ranked));
    for (int slot = 1; slot <= ranked; ++slot) world.wrestler[world.rankingSlot[slot]].ranking = slot;
}

} // namespace

void calcFedRankings(World& world, FedId fed) {
    sortByHeat(world, blockOf(world, fed));
    renumberBlock(world, fed);
}

void calcTop10Heat(World& world) {
    int underContract = 0;
    for (const Fed& fed : world.fed) underContract += fed.wrestlers;
    // With fewer than ten under contract, the previous table stays.
    if (underContract >= fewestForALeague) buildLeagueTable(world);

    if (world.rankingSlot[1] == nobody) return;
    const Wrestler& hottest = world.wrestler[world.rankingSlot[1]];
    challengeRecord(world, Record::mostPopular, hottest, hottest.heat);
}

} // namespace belltime
