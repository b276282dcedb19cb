/*
 * Turns places in a fed's ranking into slots of the one shared fedRankingSlot list. Each fed, like
 * the free agents, has a block given by a start and a length, and its members fill the block from
 * the front without gaps. The order of the slots decides the ranking; a wrestler's fedRanking is a
 * copy that must be renewed after they are reordered.
 */
#include "scripts/shell/rules/blocks.h"

namespace belltime {
namespace {

// One template serves constant and changeable worlds: the reference returned is as constant as the
// world passed in.
template <class AnyWorld> auto& lengthOf(AnyWorld& world, FedId fed) {
    return fed == freeAgency ? world.freeAgentsWrestlers : world.fed[fed].wrestlers;
}

} // namespace

int blockStart(const World& world, FedId fed) {
    return fed == freeAgency ? world.freeAgentsRankingSlotStart : world.fed[fed].rankingSlotStart;
}

int& blockLength(World& world, FedId fed) {
    return lengthOf(world, fed);
}

std::span<WrestlerId> blockOf(World& world, FedId fed) {
    return world.fedRankingSlot.slice(blockStart(world, fed), lengthOf(world, fed));
}

std::span<const WrestlerId> blockOf(const World& world, FedId fed) {
    return world.fedRankingSlot.slice(blockStart(world, fed), lengthOf(world, fed));
}

WrestlerId wrestlerAt(const World& world, FedId fed, Place place) {
    if (place.value() < 1 || place.value() > lengthOf(world, fed)) return nobody;
    // Places count from 1, hence the -1: in a block that starts at slot 51, place 3 is slot 53.
    return world.fedRankingSlot[blockStart(world, fed) + place.value() - 1];
}

WrestlerId hottestWrestler(const World& world, FedId fed) {
    return wrestlerAt(world, fed, Place{1});
}

WrestlerId coldestWrestler(const World& world, FedId fed) {
    // An empty block asks for place 0, which wrestlerAt answers with nobody.
    return wrestlerAt(world, fed, Place{lengthOf(world, fed)});
}

void appendToBlock(World& world, FedId fed, WrestlerId id) {
    int& length = blockLength(world, fed);
    platform::check(fed == freeAgency || length < rosterLimit, "a fed that takes a wrestler on has room for him");
    // The slot just past the last member is the free one. With start 51 and length 4 the newcomer
    // goes in slot 55, and the length then becomes 5, which is also his place. He goes last
    // whatever his heat.
    world.fedRankingSlot[blockStart(world, fed) + length] = id;
    world.wrestler[id].fedRanking = Place{++length};
}

void renumberBlock(World& world, FedId fed) {
    int place = 0;
    for (const WrestlerId id : blockOf(world, fed)) world.wrestler[id].fedRanking = Place{++place};
}

} // namespace belltime
