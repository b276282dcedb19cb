/*
 * Declares the functions that build the screens; goTo and linkTo refer to screens by these same
 * names.
 */
#pragma once

#include "scripts/shell/ui/page.h"

namespace belltime::scenes {

void start(Page& page);
void setup(Page& page);
void fed_choice(Page& page);
void game(Page& page);
void show_calendar(Page& page);
void game_menu(Page& page);
void save_screen(Page& page);
void load_screen(Page& page);
void start_load_game(Page& page);

} // namespace belltime::scenes
