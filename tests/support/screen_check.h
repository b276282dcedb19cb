#pragma once

#include "tools/harness/harness.h"

#include <string>
#include <vector>

namespace belltime {

// Texts that leave the visible band, overflow their boxes or overlap, and pictures that have no file.
std::vector<std::string> layoutFaults(Harness& harness);

// Texts that stand at less than 3:1 against what is drawn behind them.
std::vector<std::string> contrastFaults(Harness& harness);

} // namespace belltime
