#pragma once

#include "scripts/shell/rules/dates.h"
#include "scripts/shell/saves/save_table.h"
#include "tests/support/invariants.h"
#include "tests/support/sample_saves.h"

#include <gtest/gtest.h>

namespace belltime {

inline testing::AssertionResult keepsItsInvariants(const World& world) {
    const std::vector<std::string> broken = brokenInvariants(world);
    if (broken.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << dateLine(world) << ": " << testing::PrintToString(broken);
}

// A rule that strayed beyond what the loader allows would leave the player with a damaged save.
inline testing::AssertionResult loadsBackEqual(const World& world) {
    auto loaded = readSaveTable(buildSaveTable(world, sampleTime));
    if (!loaded) return testing::AssertionFailure() << dateLine(world) << ": " << loaded.reason();
    return testing::AssertionResult(*loaded->world == world) << dateLine(world) << ": the save holds another world";
}

} // namespace belltime
