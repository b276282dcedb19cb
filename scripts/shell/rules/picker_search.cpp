/*
 * Walks a fed's places as a ring until `mayPick` accepts one.
 */
#include "scripts/shell/rules/picker_search.h"

#include "scripts/shell/rules/blocks.h"

namespace belltime {

std::optional<Place> settlePicker(const World& world, FedId fed, Place from, const MayPick& mayPick) {
    // Starting one place back makes the first step land on `from`: for 1 it starts at 0.
    return stepPicker(world, fed, Place{from.value() - 1}, Direction::forward, mayPick);
}

std::optional<Place> stepPicker(const World& world, FedId fed, Place from, Direction direction,
                                const MayPick& mayPick) {
    const int length = world.fed[fed].wrestlers;
    int number = from.value();
    // An empty fed gets no turn and so gives nothing.
    for (int looked = 0; looked < length; ++looked) {
        number += static_cast<int>(direction);
        // With 8 wrestlers, 0 becomes 8 and 9 becomes 1.
        if (number < 1) number = length;
        if (number > length) number = 1;
        const Place place{number};
        if (mayPick(place, world.wrestler[wrestlerAt(world, fed, place)])) return place;
    }
    return std::nullopt;
}

} // namespace belltime
