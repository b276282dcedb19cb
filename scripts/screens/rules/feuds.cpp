/*
 * Keeps the feuds of a fed and the choice of rivals for one slot. A feud is recorded in three
 * places, the slot and both wrestlers, and startFeud writes them together. FeudBooking holds its
 * picks as places in the fed's ranking and turns them into wrestlers only when asked.
 */
#include "scripts/screens/rules/feuds.h"

#include "scripts/calendar/rules/departures.h"
#include "scripts/shell/rules/blocks.h"

#include <algorithm>

namespace belltime {
namespace {

void link(Wrestler& wrestler, FeudSlot slot, Corner corner, WrestlerId rival) {
    wrestler.currentFeud = slot;
    wrestler.feudCorner = corner;
    wrestler.rival = rival;
}

bool isFree(const Wrestler& wrestler) {
    return wrestler.currentFeud == noFeud;
}

void clearStrayLinks(World& world, FedId fed) {
    const auto& feuds = world.fed[fed].feud;
    for (const WrestlerId id : blockOf(world, fed)) {
        const auto namesHim = [id](const Feud& feud) { return feud.red == id || feud.blue == id; };
        // Links are stray when no slot of the fed names the wrestler; left alone, they would keep
        // him from being picked.
        if (isFree(world.wrestler[id]) || std::any_of(feuds.begin(), feuds.end(), namesHim)) continue;
        clearFeudLinks(world.wrestler[id]);
    }
}

MayPick freeAndNotAt(std::optional<Place> taken) {
    // The taken place is copied into the check. If it is empty, it equals no place, and only being
    // free counts.
    return [taken](Place place, const Wrestler& wrestler) { return isFree(wrestler) && place != taken; };
}

} // namespace

void startFeud(World& world, FeudSlot slot, WrestlerId red, WrestlerId blue) {
    world.fed[world.wrestler[red].fed].feud[slot] = {.red = red, .blue = blue, .active = true};
    link(world.wrestler[red], slot, Corner::red, blue);
    link(world.wrestler[blue], slot, Corner::blue, red);
}

FeudBooking::FeudBooking(World& world, FedId fed, FeudSlot slot) : world_(world), fed_(fed), slot_(slot) {
    clearStrayLinks(world, fed);
    if (isActive()) {
        red_ = world.wrestler[feud().red].fedRanking;
        blue_ = world.wrestler[feud().blue].fedRanking;
    } else {
        constexpr Place blueStart{2};
        // Red may not settle on place 2, which is left for blue to try first. If the wrestler
        // there is the only free one, red stays empty, blue gets him, and no feud can start.
        red_ = settlePicker(world, fed, Place{1}, freeAndNotAt(blueStart));
        blue_ = settlePicker(world, fed, blueStart, freeAndNotAt(red_));
    }
}

WrestlerId FeudBooking::pick(Corner corner) const {
    const std::optional<Place>& place = corner == Corner::red ? red_ : blue_;
    return place ? wrestlerAt(world_, fed_, *place) : nobody;
}

void FeudBooking::step(Corner corner, Direction direction) {
    std::optional<Place>& place = corner == Corner::red ? red_ : blue_;
    // While the feud runs, the picks stay on the two rivals.
    if (isActive() || !place) return;
    place = stepPicker(world_, fed_, *place, direction, freeAndNotAt(corner == Corner::red ? blue_ : red_));
}

void FeudBooking::startOrEnd() {
    if (isActive()) {
        endFeud(world_, fed_, slot_, feud().red, feud().blue);
    } else if (red_ && blue_) {
        startFeud(world_, slot_, pick(Corner::red), pick(Corner::blue));
    }
}

} // namespace belltime
