#pragma once

#include "scripts/shell/state/game_state.h"

#include <compare>

namespace belltime {

struct Age {
    int years = 0;
    int months = 0;
    int weeks = 0;

    auto operator<=>(const Age&) const = default; // NOLINT(modernize-use-nullptr): the 0 is the compiler's own
};

Age ageOnDate(const Wrestler& wrestler, const Calendar& today);

// Counts the match in the careers of everyone in it, and tests the world records that it may have broken.
void updateMatchRecords(GameState& game);

} // namespace belltime
