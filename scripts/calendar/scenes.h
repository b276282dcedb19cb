/*
 * Declares the calendar's scenes, each a function that works on the page it is given.
 */
#pragma once

#include "scripts/shell/ui/page.h"

namespace belltime::scenes {

void daily_update(Page& page);
void mid_game_offer_contract(Page& page);
void fed_show_contract(Page& page);
void show_agent(Page& page);
void show_physio(Page& page);

} // namespace belltime::scenes
