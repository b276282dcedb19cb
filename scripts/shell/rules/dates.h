#pragma once

#include "scripts/shell/state/world.h"

#include <optional>
#include <string>

namespace belltime {

std::string dateLine(const Calendar& today);                          // Mon Wk 1 Jan 2021
std::string weekDate(int week, std::optional<Month> month, int year); // Wk 1 Jan 2021, or unset: Wk 0 0 0
std::string ppvDate(Month month, int year);                           // Jan 2021

} // namespace belltime
