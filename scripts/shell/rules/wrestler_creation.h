#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/world.h"

namespace belltime {

struct AgeRange {
    int lowest;
    int highest;
};

enum class Intake {
    fedCandidate, // is given a fed or made a free agent, and counted there
    freeAgent,    // is counted nowhere
};

// Builds `wrestler[id]` anew, with a name that no wrestler with an index below `nameBound` bears. The caller puts
// him in a block.
void createWrestler(World& world, Random& random, WrestlerId id, int nameBound, AgeRange ages, Intake intake);

void setHeight(Wrestler& wrestler, int feet, int inches);

// Draws `monsterRating` and `goodLooks` from his height and weight.
void rollPhysiqueRatings(Wrestler& wrestler, Random& random);

} // namespace belltime
