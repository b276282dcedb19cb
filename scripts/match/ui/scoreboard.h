#pragma once

#include "scripts/match/rules/match_state.h"
#include "scripts/shell/ui/layer.h"

namespace belltime {

// What stands above the ring at a watched match: the event and the clock in the middle, a corner on either side.
class Scoreboard {
public:
    Scoreboard(const Layer& layer, const GameState& game);

    void showSide(const Side& side) const;
    void showClock() const;

private:
    struct SideLabels {
        SideLabels(const Layer& layer, Corner corner);

        Layer belts;
        Text& name;
        Text& energy;
        Text& crowd;
    };

    const GameState& game_;
    Text& clock_;
    SideLabels red_;
    SideLabels blue_;
};

} // namespace belltime
