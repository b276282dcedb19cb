#pragma once

#include "scripts/shell/state/world.h"

#include <functional>
#include <optional>

// How the arrows of the booking screens and the feud editor walk a fed's block: round and round, passing over
// whoever may not be picked. A search looks at each place once, and gives nothing if none will do.
namespace belltime {

enum class Direction { backward = -1, forward = 1 };

using MayPick = std::function<bool(Place, const Wrestler&)>;

// Looks at `from` itself first.
std::optional<Place> settlePicker(const World& world, FedId fed, Place from, const MayPick& mayPick);

// Looks at `from` itself last.
std::optional<Place> stepPicker(const World& world, FedId fed, Place from, Direction direction, const MayPick& mayPick);

} // namespace belltime
