#pragma once

#include "scripts/shell/ui/page.h"

#include <string_view>

namespace belltime {

// All that a simulated match shows: a still picture and the line-up.
void autoFightScreen(const Page& page);

// Plays the match of slot `matchRunning`, watched or simulated. A player at the event goes on to that result screen.
void runMatch(Page& page, std::string_view resultScreen);

} // namespace belltime
