/*
 * Lets the player choose among all the save slots and load one, asking for confirmation only when
 * the selected slot holds a save.
 */
#include "scripts/shell/saves/slots.h"
#include "scripts/shell/scenes.h"
#include "scripts/shell/ui/slot_screen.h"

namespace belltime {

void scenes::load_screen(Page& page) {
    page.background("wrestling_game_menu_bkgnd.jpg");
    page.dateCorner();

    // The scene keeps the slot screen, since the callbacks below still refer to it after this
    // function has returned.
    auto& slots = page.scene.keep<SlotScreen>(page, allSlots);
    const auto askToLoad = [&slots] {
        if (slots.selectedHoldsSave()) slots.askToConfirm("Load");
    };
    slots.addButtons({"Load", askToLoad}, "game_menu", [&slots] { slots.loadSelected(); });

    page.onceShown([&slots] { slots.showSummaries(); });
}

} // namespace belltime
