#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/game_state.h"

#include <cstdint>
#include <memory>

namespace belltime {

// A new game on the rules alone, in which the player runs ZUZ and ZUZ is the active fed.
class NewWorld {
    std::unique_ptr<GameState> state_ = std::make_unique<GameState>();

public:
    explicit NewWorld(std::uint64_t seed = 1);

    WrestlerId idAt(int place, FedId fed = zuz) const;
    Wrestler& at(int place, FedId fed = zuz) { return game.wrestler[idAt(place, fed)]; }

    GameState& game = *state_;
    Random random;
};

// Injures the end of a fed's block until only so many are fit.
void leaveFit(World& world, FedId fed, int fit);

} // namespace belltime
