#pragma once

#include "scripts/match/rules/segment_report.h"
#include "scripts/shell/ui/page.h"

namespace belltime {

struct NameLook {
    double plateWidth;
    double textSize;
};
inline constexpr NameLook wrestlerNames{920, 60};
inline constexpr NameLook teamNames{1160, 46};

// The whole screen that closes an attended segment: what happened, the crowd's buzz and the way on.
void showReport(Page& page, const SegmentReport& report, const NameLook& names);

} // namespace belltime
