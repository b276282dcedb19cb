#pragma once

#include "platform/geometry.h"
#include "platform/text_layout.h"
#include "scripts/shell/state/sets.h"

// The measures and colours that all screens share.
namespace belltime {

using platform::Align;
using platform::Anchor;
using platform::Box;
using platform::Colour;
using platform::Fit;
using platform::Point;
using platform::Size;
using platform::TextStyle;

// Screens are laid out in the band that every device shows, from its top left corner.
inline constexpr Box screen{0, 0, platform::visibleBand.width, platform::visibleBand.height};
inline constexpr Box wholeArea = platform::contentArea.movedBy({-platform::visibleBand.x, -platform::visibleBand.y});
inline constexpr double centreX = screen.centre().x;
inline constexpr double buttonBarY = screen.centre().y + 310;

// A box that is centred across the screen.
constexpr Box across(double top, double height, double width = 1200) {
    return {centreX - width / 2, top, width, height};
}

inline constexpr Colour textColourBlack{0, 0, 0};
inline constexpr Colour textColourBlue{0, 0, 1};
inline constexpr Colour textColourRed{1, 0, 0};
inline constexpr Colour textColourGreen{0, 1, 0};
inline constexpr Colour textColourYellow{1, 1, 0};
inline constexpr Colour textColourOrange{1, 0.5, 0};
inline constexpr Colour textColourWhite{1, 1, 1};

constexpr Colour cornerColour(Corner corner) {
    if (corner == Corner::none) return textColourBlack;
    return corner == Corner::red ? textColourRed : textColourBlue;
}

} // namespace belltime
