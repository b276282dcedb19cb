#pragma once

#include "scripts/shell/state/game_state.h"

namespace belltime {

// A fed's month closes on the Monday after its PPV. On any other day this gives `noFed`.
FedId fedWithPayDay(const Calendar& today);

void runMondayTasks(World& world, NewsQueue& news);

} // namespace belltime
