/*
 * Draws one wrestler's contract sheet for the wrestler at the game's statsIndex. It only reads the
 * world: each value is turned into words or dollars and laid into a single table of three
 * sections. The table keeps the running height, so the sections have to be added from top to
 * bottom. The buttons below lead to his stats, the fed list and the main menu.
 */
#include "scripts/calendar/scenes.h"
#include "scripts/calendar/ui/profile.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/ui/table.h"

namespace belltime {
namespace {

constexpr double rowHeight = 48;

// Each row is a label and its value, and then another.
void addSection(const Page& page, Table& sheet, const char* heading, const std::vector<std::vector<Cell>>& rows) {
    // The strip is placed at the table's present bottom, so it has to be worked out before addGap
    // moves that down.
    const Box strip = across(sheet.bottom(), rowHeight - 3, 1096);
    page.headerPanel(strip);
    page.text(heading, strip, {.size = 30});
    // The heading is drawn on the page and not in the table, so its room is reserved here: a strip
    // of 45 in a gap of 48 leaves 3 free above the first row.
    sheet.addGap(rowHeight);
    for (const std::vector<Cell>& row : rows) sheet.addRow(row);
    sheet.addGap(10);
}

} // namespace

void scenes::fed_show_contract(Page& page) {
    const World& world = page.game;
    const Wrestler& wrestler = world.wrestler[page.game.statsIndex];
    page.background("wrestling_show_contract_bkgnd.jpg");
    profileHeader(page);

    const Column label{"", 300, Align::right, textColourWhite};
    const Column value{"", 240, Align::left};
    Table sheet(page, {.top = profileBody.y, .rowHeight = rowHeight}, {label, value, label, value});
    addSection(page, sheet, "Contract Promises",
               {{"Months:", concat(wrestler.promiseMonths), "Title Shot:", textOf(wrestler.promiseTitle)},
                {"Monthly Wage:", dollars(wrestler.promiseWage)}});
    addSection(page, sheet, "Actual Stats",
               {{"Remaining Months:", concat(wrestler.contractMonths), "Title Shot:", textOf(wrestler.contractTitle)},
                {"Win Streak:", concat(wrestler.winStreak), "Loss Streak:", concat(wrestler.lossStreak)},
                {"Happy With Fed?:", wrestler.happyWithFed ? "Yes" : "No",
                 "Morale (contract):", moraleWord(wrestler.emotionFed)}});
    addSection(page, sheet, "Future",
               {{"Next Fed:", nextFedWord(world, wrestler), "Dislikes Fed:", dislikedFedWord(world, wrestler)},
                {"Contract Months:", concat(wrestler.nextPromiseMonths), "Monthly Wage:", nextWageWord(wrestler)}});

    bottomButtonBar(page, {{"Stats", page.linkTo("show_fed_stats")}, page.fedList(), page.mainMenu()});
}

} // namespace belltime
