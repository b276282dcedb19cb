#include "scripts/shell/rules/tables.h"
#include "scripts/shell/scenes.h"

namespace belltime {

void scenes::start(Page& page) {
    constexpr ButtonLook look{barButton.picture, barButton.size * 1.25, 30};

    page.background("start_background.jpg");
    Button(page, look, {1020, 645}, {"New\nGame", page.linkTo("setup")});
    Button(page, look, {1175, 645}, {"Load\nGame", page.linkTo("start_load_game")});

    page.beforeShown([&page] {
        page.app.seedRandomFromClock();
        defineStaticTables(page.game);
    });
}

} // namespace belltime
