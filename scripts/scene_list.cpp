/*
 * Ties the name of each screen to the function that builds it. Screens refer to one another by
 * these names, as in page.linkTo("display_champions") or page.goTo("game"), and not by calling a
 * builder directly. The names are plain text that the compiler does not compare with those calls,
 * so a renamed screen has to be changed here and wherever it is linked to.
 */
#include "scripts/scene_list.h"

#include "scripts/calendar/scenes.h"
#include "scripts/events/scenes.h"
#include "scripts/match/scenes.h"
#include "scripts/screens/scenes.h"
#include "scripts/shell/scenes.h"

namespace belltime {

// A new screen needs its builder declared in one of the scenes.h headers and a row here. Each row
// uses the builder's own name as its module name, and no name occurs twice.
std::span<const SceneEntry> sceneList() {
    using namespace scenes;
    // Static, because the span that is returned only points at the rows: a local array would be
    // gone by the time the caller read it. As a constexpr table it is also ready before any code
    // runs, so the order of start-up does not matter.
    static constexpr SceneEntry list[] = {
        // The shell
        {"start", start},
        {"setup", setup},
        {"fed_choice", fed_choice},
        {"game", game},
        {"show_calendar", show_calendar},
        {"game_menu", game_menu},
        {"save_screen", save_screen},
        {"load_screen", load_screen},
        {"start_load_game", start_load_game},

        // Matches
        {"tale_of_tape_singles", tale_of_tape_singles},
        {"tale_of_tape_tag", tale_of_tape_tag},
        {"match_result_singles", match_result_singles},
        {"match_result_tag", match_result_tag},
        {"run_match_singles", run_match_singles},
        {"run_match_tag", run_match_tag},

        // Events
        {"fed_event", fed_event},
        {"player_fed_event_venue", player_fed_event_venue},
        {"player_fed_ppv_price", player_fed_ppv_price},
        {"player_fed_event_book", player_fed_event_book},
        {"player_fed_book_singles", player_fed_book_singles},
        {"player_fed_book_tag", player_fed_book_tag},
        {"player_fed_book_promo", player_fed_book_promo},
        {"fed_event_show_card", fed_event_show_card},
        {"run_card", run_card},
        {"fed_event_run_promo", fed_event_run_promo},
        {"post_fight_tasks", post_fight_tasks},
        {"fed_event_show_results", fed_event_show_results},
        {"event_finances", event_finances},

        // The calendar and contracts
        {"daily_update", daily_update},
        {"mid_game_offer_contract", mid_game_offer_contract},
        {"fed_show_contract", fed_show_contract},
        {"show_agent", show_agent},
        {"show_physio", show_physio},

        // Rosters and the league
        {"list_feds", list_feds},
        {"show_roster", show_roster},
        {"reload_show_roster", reload_show_roster},
        {"show_free_agents", show_free_agents},
        {"reload_show_free_agents", reload_show_free_agents},
        {"show_fed_stats", show_fed_stats},
        {"show_stats", show_stats},
        {"show_edit_wrestler", show_edit_wrestler},
        {"show_fed_feuds", show_fed_feuds},
        {"edit_fed_feud", edit_fed_feud},
        {"show_fed_company_stats", show_fed_company_stats},
        {"show_fed_company_events", show_fed_company_events},
        {"show_fed_company_finances", show_fed_company_finances},
        {"display_fed_event_chart", display_fed_event_chart},
        {"display_fed_ppv_chart", display_fed_ppv_chart},
        {"display_fed_all_time_chart", display_fed_all_time_chart},
        {"display_rankings", display_rankings},
        {"display_champions", display_champions},
        {"display_records", display_records},
    };
    // The span takes its length from the array, so there is no count to keep up when rows are
    // added or removed.
    return list;
}

} // namespace belltime
