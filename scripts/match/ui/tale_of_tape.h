#pragma once

#include "scripts/shell/ui/page.h"

#include <string_view>

namespace belltime {

// Where the two corners' names stand, and how large.
struct Billing {
    double top;
    double height;
    double textSize;
};

// How far the middle of each name plate is from the middle of the screen.
inline constexpr double cornerOffset = 330;

// All of a tale of the tape but its rows of figures. `engine` is the module of the screen that runs the match.
void showTaleOfTape(Page& page, const Billing& billing, std::string_view engine);

} // namespace belltime
