#pragma once

#include "scripts/shell/state/static_tables.h"

#include <functional>
#include <string_view>

namespace belltime {

using ConsoleWriter = std::function<void(std::string_view line)>;

// A developer's report on numbers in the moves and the move sets that point nowhere.
void debugGame(const StaticTables& tables, const ConsoleWriter& print);

// Its two passes. Each returns how many errors it found.
int checkMoves(const MoveTable& moveData, const ConsoleWriter& print);
int checkMoveSets(const StaticTables& tables, const ConsoleWriter& print);

} // namespace belltime
