#pragma once

#include "scripts/shell/rules/picker_search.h"
#include "scripts/shell/state/world.h"

#include <optional>

namespace belltime {

// The slot must be empty, and both wrestlers free members of one fed.
void startFeud(World& world, FeudSlot slot, WrestlerId red, WrestlerId blue);

// One sitting at a feud slot: two picks among the fed's wrestlers, who stay on the rivals while the slot holds a feud.
class FeudBooking {
public:
    // First frees any of the fed's wrestlers who is tied to a feud that no slot knows of.
    FeudBooking(World& world, FedId fed, FeudSlot slot);

    bool isActive() const { return feud().active; }

    // `nobody` if the fed has too few free wrestlers.
    WrestlerId pick(Corner corner) const;

    // On to the next free wrestler who is not the other pick.
    void step(Corner corner, Direction direction);

    // Ends the slot's feud, or starts one if both picks are made.
    void startOrEnd();

private:
    const Feud& feud() const { return world_.fed[fed_].feud[slot_]; }

    World& world_;
    FedId fed_;
    FeudSlot slot_;
    std::optional<Place> red_;
    std::optional<Place> blue_;
};

} // namespace belltime
