#pragma once

#include "scripts/calendar/ui/profile.h"

namespace belltime {

// All of the profile of the wrestler `statsIndex` but its buttons. It leaves room for one at the left of its table.
void wrestlerCard(const Page& page, RankedIn list);

} // namespace belltime
