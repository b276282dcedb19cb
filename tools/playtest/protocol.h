#pragma once

#include "tools/harness/harness.h"

#include <string>

namespace belltime {

// Carries out one command and gives the line of JSON that answers it.
std::string answer(Harness& harness, const std::string& command);

} // namespace belltime
