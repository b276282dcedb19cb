#pragma once

#include "scripts/shell/ui/page.h"

namespace belltime {

// The poster on which a card is billed, and later its results: the background, the event's name and the date.
void eventPoster(const Page& page);

} // namespace belltime
