#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/game_state.h"

#include <functional>

namespace belltime {

// Seeds the dice afresh before a rookie is drawn. The rules have no clock, so a caller who has one passes this in.
using Reseed = std::function<void()>;

// The new day in the life of every wrestler, one after another.
void dailyWrestlerPass(World& world, Random& random, NewsQueue& news, const Reseed& reseed = nullptr);

} // namespace belltime
