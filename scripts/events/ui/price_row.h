#pragma once

#include "scripts/events/rules/pricing.h"
#include "scripts/shell/ui/layer.h"

namespace belltime {

inline constexpr double priceRowWidth = 820;

// A price between the buttons that lower it and those that raise it. It sets `price` to the opening one, and keeps it
// as it is shown.
void priceRow(const Layer& layer, double top, const PriceRange& range, double& price, const Action& changed = nullptr);

} // namespace belltime
