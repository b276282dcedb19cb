/*
 * Builds the load screen reached from the title screen, offering all the slots, the autosave
 * included.
 */
#include "scripts/shell/saves/slots.h"
#include "scripts/shell/scenes.h"
#include "scripts/shell/ui/slot_screen.h"

namespace belltime {

void scenes::start_load_game(Page& page) {
    page.background("wrestling_start_load_bkgnd.jpg");

    // The scene keeps this object because the callbacks below refer to it after the function has
    // returned.
    auto& slots = page.scene.keep<SlotScreen>(page, allSlots);
    const auto load = [&slots] {
        if (slots.selectedHoldsSave()) slots.loadSelected();
    };
    slots.addButtons({"Load", load}, "start");

    page.onceShown([&page, &slots] {
        page.report("Start Game Load Viewed");
        slots.showSummaries();
    });
}

} // namespace belltime
