#pragma once

#include "scripts/shell/state/world.h"

#include <string>
#include <string_view>

// How the rosters and the league's tables word their figures.
namespace belltime {

std::string placeLabel(int place); // 7.

std::string_view listTitleMarks(const Wrestler& wrestler); // " (W) (IC)", " (W)", " (IC)" or nothing
std::string listedName(const Wrestler& wrestler);          // his name and those marks

std::string attendanceOf(int attend, int capacity); // 4200 (5000)
std::string millions(double buys);                  // 1.234m

} // namespace belltime
