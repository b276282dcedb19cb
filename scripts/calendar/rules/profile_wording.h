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

} // namespace belltime
