/*
 * Chooses a text colour from a figure's value, so that the screens agree on what each colour says.
 * The functions keep no state and depend on their arguments alone.
 */
#pragma once

#include "scripts/shell/rules/steps.h"
#include "scripts/shell/state/money.h"
#include "scripts/shell/ui/look.h"

// The colours that carry a meaning.
namespace belltime {

// For a wrestler's buzz or his rating.
inline Colour heatColour(double heat) {
    constexpr Step<Colour> bands[] = {{7, textColourRed}, {13, textColourOrange}};
    // Green is for a heat that neither band takes, such as 15.
    return firstBelow(bands, heat, textColourGreen);
}

constexpr Colour trendColour(Trend trend) {
    switch (trend) {
    case Trend::rising: return textColourGreen;
    case Trend::falling: return textColourRed;
    case Trend::level: return textColourYellow;
    default: return textColourWhite;
    }
}

constexpr Colour profitColour(Money profit) {
    // Breaking even has its own colour, so zero is taken out before the sign is tested.
    if (profit == 0) return textColourYellow;
    return profit > 0 ? textColourGreen : textColourRed;
}

constexpr Colour fedColour(FedId fed, FedId pickedOut) {
    return fed == pickedOut ? textColourYellow : textColourWhite;
}

} // namespace belltime
