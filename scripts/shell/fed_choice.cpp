/*
 * Shows the three feds side by side for a new game, with a button above each column of figures.
 * Picking one stores it as playerFed and goes to the main menu. The figures are read from the
 * world as it stands, and the hottest and coldest wrestlers are the two ends of each fed's ranking
 * block.
 */
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/scenes.h"
#include "scripts/shell/ui/table.h"

namespace belltime {
namespace {

constexpr double labelWidth = 190;
constexpr double fedWidth = 330;
// At 314 wide, the button fits a column of fedWidth, 330, with 16 to spare between neighbours.
constexpr ButtonLook fedButton{"button_300x100.png", {314, 120}, 28, 12}; // the longest name takes two lines

std::string nameAndBuzz(const World& world, WrestlerId id) {
    return concat(world.wrestler[id].name, "\nBuzz: ", world.wrestler[id].heat);
}

void choose(Page& page, FedId fed) {
    page.report("New Game - Fed Chosen");
    // Set before the move to "game", because that scene builds the name of its background from
    // playerFed.
    page.game.playerFed = fed;
    page.goTo("game");
}

} // namespace

void scenes::fed_choice(Page& page) {
    const World& world = page.game;
    page.background("wrestling_plain_bkgnd.jpg");
    page.heading("Choose which fed you'd like to manage:");

    const Column figures{"", fedWidth};
    Table table(page, {.top = 225, .rowHeight = 92, .textSize = 30},
                {{"", labelWidth, Align::left, textColourWhite}, figures, figures, figures});
    const auto addRow = [&](const char* label, auto figureOf) {
        // Column 0 is the label, and the feds follow as zuz, ruv, zaz. The buttons below are
        // placed in the order of world.fed, so the two orders must agree.
        return table.addRow({label, figureOf(zuz), figureOf(ruv), figureOf(zaz)});
    };
    const Table::Row topRow = addRow("Cash:", [&](FedId fed) { return dollars(world.fed[fed].cash); });
    addRow("Roster\nSize:", [&](FedId fed) { return concat(world.fed[fed].wrestlers); });
    addRow("Wrestler\nWages:", [&](FedId fed) { return concat(world.fed[fed].monthlyWages); });
    addRow("Hottest\nWrestler:", [&](FedId fed) { return nameAndBuzz(world, hottestWrestler(world, fed)); });
    addRow("Coldest\nWrestler:", [&](FedId fed) { return nameAndBuzz(world, coldestWrestler(world, fed)); });

    std::size_t column = 0;
    for (const Fed& fed : world.fed) {
        // The column is raised before use, so the first fed gets column 1, past the labels. The id
        // is copied into the callback, which outlives the loop.
        Button(page, fedButton, {topRow.box(++column).centre().x, 152},
               {concat(fed.shortName, "\n", fed.name), [&page, id = fed.index] { choose(page, id); }});
    }
}

} // namespace belltime
