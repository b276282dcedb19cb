#pragma once

#include "platform/random.h"

namespace belltime {

using platform::Random;

// Bounds that are not whole lose their fractions, toward zero.
inline int drawBetween(Random& random, double lowest, double highest) {
    return random.between(static_cast<int>(lowest), static_cast<int>(highest));
}

} // namespace belltime
