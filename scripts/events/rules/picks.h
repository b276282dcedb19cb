#pragma once

#include "scripts/shell/rules/picker_search.h"
#include "scripts/shell/state/game_state.h"

#include <functional>
#include <vector>

namespace belltime {

using Suits = std::function<bool(const Wrestler&)>;

inline bool isAnyone(const Wrestler&) {
    return true;
}
inline bool isFit(const Wrestler& wrestler) {
    return !wrestler.isInjured;
}
inline bool isFreeToWrestle(const Wrestler& wrestler) {
    return isFit(wrestler) && !wrestler.matchBooked;
}

// The wrestlers being chosen for a segment, as places in the active fed's block. They count from 1, like the entries of
// a slot. No pick ever stops where another stands, and one that finds nobody to suit it stays where it is.
class Picks {
public:
    // Side by side from `first` on, whoever stands there: each has yet to be settled.
    Picks(const GameState& game, int count, Place first);

    int count() const { return count_; }
    Place placeOf(int pick) const { return places_[pick]; }
    WrestlerId idOf(int pick) const;
    const Wrestler& wrestler(int pick) const { return game_.wrestler[idOf(pick)]; }
    std::vector<WrestlerId> ids() const;

    // Moves on to the first wrestler who suits, looking at `from` first. False if there is none.
    bool settle(int pick, Place from, const Suits& suits);
    void step(int pick, Direction direction, const Suits& suits);

private:
    MayPick openTo(int pick, const Suits& suits) const;

    const GameState& game_;
    int count_;
    OneBased<Place, 4> places_;
};

} // namespace belltime
