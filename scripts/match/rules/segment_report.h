#pragma once

#include "scripts/shell/state/game_state.h"

#include <string>
#include <vector>

namespace belltime {

// A line that has a corner is the name of whoever stood in it.
struct ReportLine {
    std::string text;
    Corner corner = Corner::none;
};

// What the player is told after a match or a promo that he has attended.
struct SegmentReport {
    std::string title;
    std::vector<ReportLine> lines;
};

// Of the match that has just been settled, so a new champion has his new mark.
SegmentReport matchReport(const GameState& game);

} // namespace belltime
