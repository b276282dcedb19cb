/*
 * Opens the next segment's scene while the card lasts; once it is over, finishes it and goes to
 * the results.
 */
#include "scripts/events/rules/card_running.h"
#include "scripts/events/scenes.h"

namespace belltime {

void scenes::run_card(Page& page) {
    page.onceShown([&page] {
        if (!isCardOver(page.game)) return page.app.goToScene(openSegment(page.game));
        finishCard(page.game);
        page.goTo("fed_event_show_results");
    });
}

} // namespace belltime
