#pragma once

#include "scripts/shell/ui/page.h"

namespace belltime::scenes {

void fed_event_run_promo(Page& page);

} // namespace belltime::scenes
