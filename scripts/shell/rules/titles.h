#pragma once

#include "scripts/shell/state/world.h"

namespace belltime {

inline constexpr Title bothTitles[] = {Title::world, Title::intercontinental};

// The fields that go with a title, so that one rule can serve both belts. Each takes a const record too.
auto& championOf(auto& fed, Title title) {
    return title == Title::world ? fed.currentWorld : fed.currentInter;
}
auto& holdsTitle(auto& wrestler, Title title) {
    return title == Title::world ? wrestler.currentWorld : wrestler.currentInter;
}
auto& isAtStake(auto& segment, Title title) {
    return title == Title::world ? segment.worldTitleMatch : segment.interTitleMatch;
}

void awardTitle(World& world, FedId fed, Title title, WrestlerId winner);

// Notes a title shot, unless he has had a better one under this contract.
void raiseContractTitle(Wrestler& wrestler, Title title);

} // namespace belltime
