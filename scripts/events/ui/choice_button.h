#pragma once

#include "scripts/shell/ui/button.h"

namespace belltime {

// A button whose label is the choice as it stands, and which a touch changes.
inline constexpr ButtonLook choiceButton{barButton.picture, {150, 80}, 26, 8};
inline constexpr double choicePitch = choiceButton.size.width + 20;

} // namespace belltime
