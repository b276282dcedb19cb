#pragma once

#include "scripts/shell/state/wrestler.h"
#include "scripts/shell/ui/layer.h"

namespace belltime {

inline constexpr Size fullBelt{240, 130};
inline constexpr Size halfBelt = fullBelt * 0.5;

Picture& beltPicture(const Layer& layer, Title title, Point centre, Size size);

// The belts that one wrestler holds, in the top corners: the World belt at the left, the other at the right. They
// leave the middle 880 points free.
void beltIcons(const Layer& layer, const Wrestler& wrestler);

// The belts that a wrestler brings to a match, at half size on his side of the screen: the World belt at the edge,
// the other further in. They take 260 points of that side.
void beltIcons(const Layer& layer, const Wrestler& wrestler, Corner side, double y);

} // namespace belltime
