/*
 * Shows one page of the rankings, starting at the game's pageStart. Three small functions turn a
 * wrestler into the cells of his row, and tenRowPage applies them to the slots it is given. Names
 * and feds are coloured by how the wrestler's fed relates to the player's.
 */
#include "scripts/screens/rules/list_wording.h"
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/figure_colours.h"
#include "scripts/screens/ui/ten_row_page.h"
#include "scripts/shell/rules/text.h"

namespace belltime {

void scenes::display_rankings(Page& page) {
    const GameState& game = page.game;
    const auto nameCell = [&](const Wrestler& wrestler) {
        return Cell{listedName(wrestler), fedColour(wrestler.fed, game.playerFed)};
    };
    const auto buzzCell = [](const Wrestler& wrestler) {
        return Cell{concat("Fan Buzz: ", wrestler.heat), heatColour(wrestler.heat)};
    };
    const auto fedCell = [&](const Wrestler& wrestler) {
        // Free agents are sorted out first, because they have no fed whose short name could be
        // read.
        return Cell{wrestler.isFreeAgent() ? "-" : game.fed[wrestler.fed].shortName,
                    fedColour(wrestler.fed, game.playerFed)};
    };

    tenRowPage(
        page,
        {.slots = game.rankingSlot.slice(game.pageStart, placesOnPage),
         .profile = "show_stats",
         .pickedOut = game.playerFed},
        {{520, Align::left, nameCell}, {260, Align::left, buzzCell, "Fan Buzz: "}, {140, Align::centre, fedCell}});
    bottomButtonBar(page, {{"Champions", page.linkTo("display_champions")}, page.mainMenu()});
}

} // namespace belltime
