#pragma once

#include "scripts/shell/state/money.h"

#include <cmath>

// The game rounds halves upward, negative ones too: -2.5 gives -2.
namespace belltime {

inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

inline int rounded(double value) {
    return static_cast<int>(roundHalfUp(value));
}

inline Money roundToDollars(double value) {
    return static_cast<Money>(roundHalfUp(value));
}

inline double roundTo2(double value) {
    return roundHalfUp(value * 100) / 100;
}

} // namespace belltime
