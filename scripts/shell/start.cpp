/*
 * Builds the title screen, which leads to a new game or to the saved ones, and prepares the random
 * numbers and static tables before it is shown.
 */
#include "scripts/shell/rules/debug.h"
#include "scripts/shell/rules/tables.h"
#include "scripts/shell/scenes.h"

namespace belltime {
namespace {

void checkStaticData(Page& page) {
    debugGame(page.game, [&page](std::string_view line) { page.app.device().writeToConsole(line); });
}

} // namespace

void scenes::start(Page& page) {
    constexpr ButtonLook look{barButton.picture, barButton.size * 1.25, 30};

    page.background("start_background.jpg");
    Button(page, look, {1020, 645}, {"New\nGame", page.linkTo("setup")});
    Button(page, look, {1175, 645}, {"Load\nGame", page.linkTo("start_load_game")});

    // For a developer to show while he works on the moves.
    const Button debug(page, look, {865, 645}, {"Debug", [&page] { checkStaticData(page); }});
    debug.setVisible(false);

    page.beforeShown([&page] {
        page.app.seedRandomFromClock();
        // A save holds only the world, so these tables have to be set up apart from any load.
        defineStaticTables(page.game);
    });
}

} // namespace belltime
