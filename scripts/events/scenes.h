/*
 * Declares the scenes of an event, from the venue and the prices through booking and running the
 * card to the results and finances, each working on the page it is given.
 */
#pragma once

#include "scripts/shell/ui/page.h"

namespace belltime::scenes {

void fed_event(Page& page);
void player_fed_event_venue(Page& page);
void player_fed_ppv_price(Page& page);
void player_fed_event_book(Page& page);
void player_fed_book_singles(Page& page);
void player_fed_book_tag(Page& page);
void player_fed_book_promo(Page& page);
void fed_event_show_card(Page& page);
void run_card(Page& page);
void fed_event_run_promo(Page& page);
void post_fight_tasks(Page& page);
void fed_event_show_results(Page& page);
void event_finances(Page& page);

} // namespace belltime::scenes
