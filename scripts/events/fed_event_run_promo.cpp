/*
 * Runs the booked promo before the scene is shown, because the report is made from the game state
 * afterwards. An unattended event skips the report and goes straight to `post_fight_tasks`.
 */
#include "scripts/events/rules/promo.h"
#include "scripts/events/rules/promo_report.h"
#include "scripts/events/scenes.h"
#include "scripts/match/ui/report_screen.h"

namespace belltime {

void scenes::fed_event_run_promo(Page& page) {
    page.beforeShown([&page] { runPromo(page.game, page.random); });
    page.onceShown([&page] {
        if (page.game.attendEvent) {
            showReport(page, promoReport(page.game), wrestlerNames);
        } else {
            page.goTo("post_fight_tasks");
        }
    });
}

} // namespace belltime
