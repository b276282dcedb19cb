/*
 * Gives red for an amount below zero, and yellow for zero or more.
 */
#pragma once

#include "scripts/shell/ui/look.h"

namespace belltime {

template <class Amount> constexpr Colour moneyColour(Amount amount) {
    return amount < 0 ? textColourRed : textColourYellow;
}

} // namespace belltime
