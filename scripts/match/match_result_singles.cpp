/*
 * Builds the match report from the game and shows it on the page with wrestlerNames.
 */
#include "scripts/match/scenes.h"
#include "scripts/match/ui/report_screen.h"

namespace belltime {

void scenes::match_result_singles(Page& page) {
    showReport(page, matchReport(page.game), wrestlerNames);
}

} // namespace belltime
