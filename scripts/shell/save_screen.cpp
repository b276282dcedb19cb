/*
 * Lays out the page for saving by hand: the player picks a manual slot, is asked to confirm, and
 * the save is then made.
 */
#include "scripts/shell/saves/slots.h"
#include "scripts/shell/scenes.h"
#include "scripts/shell/ui/slot_screen.h"

namespace belltime {

void scenes::save_screen(Page& page) {
    page.background("wrestling_game_menu_bkgnd.jpg");
    page.dateCorner();

    // The callbacks hold `slots` by reference, so it must outlive this function.
    auto& slots = page.scene.keep<SlotScreen>(page, manualSlots);
    const auto askToSave = [&slots] { slots.askToConfirm("Save"); };
    slots.addButtons({"Save", askToSave}, "game_menu", [&slots] { slots.saveSelected(); });

    page.onceShown([&slots] { slots.showSummaries(); });
}

} // namespace belltime
