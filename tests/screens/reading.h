/*
 * Helpers for the screen tests: one looks for a run of neighbouring texts, the other finds a
 * wrestler by his fed and place.
 */
#pragma once

#include "scripts/shell/rules/blocks.h"
#include "tests/support/playtest.h"

#include <algorithm>

namespace belltime {

// These texts, one straight after another.
inline testing::AssertionResult seesRow(Playtest& player, const std::vector<std::string>& row) {
    // Each text must match in full, so a row cannot hold part of one.
    const std::vector<std::string> all = player.texts();
    return testing::AssertionResult(std::search(all.begin(), all.end(), row.begin(), row.end()) != all.end())
           << "Looked for " << testing::PrintToString(row) << " among " << testing::PrintToString(all);
}

inline Wrestler& wrestlerIn(Playtest& player, FedId fed, int place) {
    return player.game().wrestler[wrestlerAt(player.game(), fed, Place{place})];
}

} // namespace belltime
