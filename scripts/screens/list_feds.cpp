/*
 * Lists the feds and, below them, the free agents, with buttons to the screens about each. Those
 * screens are not handed a fed: the button stores it in the game state and then changes screen.
 * Only the player's own fed gets the button for feuds.
 */
#include "scripts/calendar/ui/profile.h"
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/columns.h"
#include "scripts/screens/ui/figure_colours.h"
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

// Columns count from zero, and the name and roster size take 0 and 1. The table's five columns
// have to keep this order.
constexpr std::size_t rosterColumn = 2;
constexpr std::size_t statsColumn = 3;
constexpr std::size_t feudsColumn = 4;

void openFed(Page& page, FedId fed, std::string_view module) {
    // Must be set before the change of screen, because the screen that opens finds its fed here.
    page.game.activeFed = fed;
    page.goTo(module);
}

void openFreeAgents(Page& page) {
    // Free agents belong to no fed, so activeFed is cleared, while their block is still found
    // through freeAgency. pageStart makes the list open at the start of that block.
    page.game.activeFed = noFed;
    page.game.pageStart = blockStart(page.game, freeAgency);
    page.goTo("show_free_agents");
}

void addFedRow(Page& page, Table& table, const Fed& fed) {
    const FedId id = fed.index;
    const Cell name{concat(fed.shortName, " - ", fed.name), fedColour(id, page.game.playerFed)};
    const Table::Row row = table.addRow({name, concat(fed.wrestlers)});
    row.button(rosterColumn, {"Roster", linkToBlockPage(page, id, 0)});
    // The id is captured by value, since the press comes long after this function has returned.
    row.button(statsColumn, {"Stats", [&page, id] { openFed(page, id, "show_fed_company_stats"); }});
    if (id != page.game.playerFed) return;
    row.button(feudsColumn, {"Feuds", [&page, id] { openFed(page, id, "show_fed_feuds"); }});
}

void addFreeAgentsRow(Page& page, Table& table) {
    const Table::Row row = table.addRow({"Free Agents", concat(page.game.freeAgentsWrestlers)});
    row.button(rosterColumn, {"List", [&page] { openFreeAgents(page); }});
}

} // namespace

void scenes::list_feds(Page& page) {
    page.background("wrestling_fed_bkgnd.jpg");
    page.dateCorner();

    Table table(page, {.top = 84, .rowHeight = 110, .textSize = 32, .headerHeight = 64},
                {{"Fed", 620, Align::left, textColourWhite},
                 {"Roster Size", 210, Align::centre, textColourWhite},
                 buttonColumn(),
                 buttonColumn(),
                 buttonColumn()});
    for (const Fed& fed : page.game.fed) addFedRow(page, table, fed);
    addFreeAgentsRow(page, table);

    bottomButtonBar(page, {{"Champions", page.linkTo("display_champions")}, page.mainMenu()});
}

} // namespace belltime
