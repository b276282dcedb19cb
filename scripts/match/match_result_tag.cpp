/*
 * Builds the match report from the game and shows it on the page with teamNames.
 */
#include "scripts/match/scenes.h"
#include "scripts/match/ui/report_screen.h"

namespace belltime {

void scenes::match_result_tag(Page& page) {
    showReport(page, matchReport(page.game), teamNames);
}

} // namespace belltime
