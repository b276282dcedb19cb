/*
 * Lists the feud slots of the active fed, one row to a slot, with a button on each row that opens
 * it for editing. The chosen slot reaches the edit screen through `feudIndex` in the game.
 */
#include "scripts/screens/rules/list_wording.h"
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/columns.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

std::vector<Cell> cellsOf(const World& world, FeudSlot slot, const Feud& feud) {
    const std::string place = placeLabel(slot.value());
    // An inactive slot returns before its wrestlers are looked up. It still gives six cells, as an
    // active one does, so its button lands in the same column.
    if (!feud.active) return {place, "-", "-", "-", "-", "-"};
    return {place,
            concat(world.wrestler[feud.red].name, " v ", world.wrestler[feud.blue].name),
            fixed(feud.buzz, 2),
            concat(feud.weeks),
            concat(feud.tvSegments),
            concat(feud.ppvMatches)};
}

void edit(Page& page, FeudSlot slot) {
    // Scenes are given only the page, so the slot is stored before moving on.
    page.game.feudIndex = slot;
    page.goTo("edit_fed_feud");
}

} // namespace

void scenes::show_fed_feuds(Page& page) {
    page.background("wrestling_rankings_bkgnd.jpg");
    Table table(
        page, {.top = 16, .rowHeight = 69, .headerHeight = 52, .fit = Fit::wrapAndShrink},
        {labelColumn(52), valueColumn(665), {"Buzz", 120}, {"Wks", 95}, {"TV", 90}, {"PPV", 95}, buttonColumn()});

    const auto& feuds = page.game.fed[page.game.activeFed].feud;
    for (const FeudSlot slot : feuds.keys()) {
        const std::vector<Cell> cells = cellsOf(page.game, slot, feuds[slot]);
        // The six cells fill the first six of the seven columns, and their count, 6, points to the
        // button column after them.
        table.addRow(cells).button(cells.size(), {"Edit", [&page, slot] { edit(page, slot); }});
    }
    bottomButtonBar(page, {page.fedList(), page.mainMenu()});
}

} // namespace belltime
