/*
 * Passes belts from champion to champion and notes title shots.
 */
#include "scripts/shell/rules/titles.h"

#include <algorithm>

namespace belltime {

void awardTitle(World& world, FedId fed, Title title, WrestlerId winner) {
    WrestlerId& champion = championOf(world.fed[fed], title);
    // The old flag goes first: if the champion wins his own belt again, clearing it last would
    // leave him without it.
    if (champion != nobody) holdsTitle(world.wrestler[champion], title) = false;
    champion = winner;

    Wrestler& wrestler = world.wrestler[winner];
    holdsTitle(wrestler, title) = true;
    ++(title == Title::world ? wrestler.worldsHeld : wrestler.intersHeld);
}

void raiseContractTitle(Wrestler& wrestler, Title title) {
    wrestler.contractTitle = std::max(wrestler.contractTitle, title);
}

} // namespace belltime
