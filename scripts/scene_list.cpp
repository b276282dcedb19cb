#include "scripts/scene_list.h"

#include "scripts/calendar/scenes.h"
#include "scripts/events/scenes.h"
#include "scripts/match/scenes.h"
#include "scripts/screens/scenes.h"
#include "scripts/shell/scenes.h"

namespace belltime {

std::span<const SceneEntry> sceneList() {
    using namespace scenes;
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

        // Events
        {"fed_event_run_promo", fed_event_run_promo},

        // The calendar and contracts

        // Rosters and the league
    };
    return list;
}

} // namespace belltime
