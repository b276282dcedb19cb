#pragma once

#include "scripts/match/rules/segment_report.h"

namespace belltime {

// Of the promo that has just been run.
SegmentReport promoReport(const GameState& game);

} // namespace belltime
