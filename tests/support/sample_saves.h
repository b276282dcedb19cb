#pragma once

#include "platform/clock.h"
#include "scripts/shell/state/world.h"

#include <map>
#include <string>
#include <string_view>

namespace belltime {

inline constexpr platform::LocalTime sampleTime{2024, 3, 5, 0, 10, 7};

// Gives a new world the marks of play: a match, an injury, a feud, a signing, a debt. Of ZUZ, the first two are in
// feud 8 and the third has signed for RUV.
void addHistory(World& world);

// Leaves only wrestlers 1 to 100 in the blocks and the league, as in an older world.
void shrinkToOlderWorld(World& world);

// The same file from another writer: keys reversed, blanks, every number with an exponent, and the lists
// that are named cut to those lengths.
std::string rewritten(std::string_view save, const std::map<std::string_view, std::size_t>& lengths = {});

// The file of a world that has been shrunk.
std::string olderSave(const World& world);

} // namespace belltime
