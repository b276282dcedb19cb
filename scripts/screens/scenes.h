/*
 * Declares the scene functions, which all take the page they work on. Screens lead to one another
 * by strings spelled like these names, as in `goTo("show_fed_stats")`, so a function and the
 * strings that name it should change together.
 */
#pragma once

#include "scripts/shell/ui/page.h"

namespace belltime::scenes {

void list_feds(Page& page);
void show_roster(Page& page);
void reload_show_roster(Page& page);
void show_free_agents(Page& page);
void reload_show_free_agents(Page& page);
void show_fed_stats(Page& page);
void show_stats(Page& page);
void show_edit_wrestler(Page& page);
void show_fed_feuds(Page& page);
void edit_fed_feud(Page& page);
void show_fed_company_stats(Page& page);
void show_fed_company_events(Page& page);
void show_fed_company_finances(Page& page);
void display_fed_event_chart(Page& page);
void display_fed_ppv_chart(Page& page);
void display_fed_all_time_chart(Page& page);
void display_rankings(Page& page);
void display_champions(Page& page);
void display_records(Page& page);

} // namespace belltime::scenes
