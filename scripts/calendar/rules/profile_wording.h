#pragma once

#include "scripts/shell/state/world.h"

#include <string>
#include <string_view>

namespace belltime {

std::string_view moraleWord(int morale);

// Which of his two places a wrestler's title gives.
enum class RankedIn { block, league };

// 5. <name> (ZUZ)
std::string profileTitle(const World& world, const Wrestler& wrestler, RankedIn list = RankedIn::block);

// How the news introduces a wrestler under contract: <name>, ranked No.5 in the ZUZ
std::string nameAndRank(const World& world, const Wrestler& wrestler);

// What the contract sheet says of his future.
std::string nextFedWord(const World& world, const Wrestler& wrestler);
std::string nextWageWord(const Wrestler& wrestler);
std::string dislikedFedWord(const World& world, const Wrestler& wrestler);

} // namespace belltime
