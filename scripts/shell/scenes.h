#pragma once

#include "scripts/shell/ui/page.h"

namespace belltime::scenes {

void start(Page& page);
void setup(Page& page);
void fed_choice(Page& page);
void game(Page& page);
void show_calendar(Page& page);

} // namespace belltime::scenes
