/*
 * Starts a new game: the old world is cleared before the screen appears, a new one is generated
 * once it is shown, and the fed choice follows.
 */
#include "scripts/shell/rules/world_generation.h"
#include "scripts/shell/scenes.h"

namespace belltime {

void scenes::setup(Page& page) {
    page.background("wrestling_plain_bkgnd.jpg");

    page.beforeShown([&page] {
        page.report("New Game Started");
        clearWorld(page.game);
    });
    page.onceShown([&page] {
        page.app.seedRandomFromClock();
        generateWorld(page.game, page.random);
        page.goTo("fed_choice");
    });
}

} // namespace belltime
