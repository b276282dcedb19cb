/*
 * Shows a wrestler's card with his rank in the league, and a bar that leads to the rankings, the
 * champions and the main menu.
 */
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/wrestler_card.h"

namespace belltime {

void scenes::show_stats(Page& page) {
    const auto showTopTen = [&page] {
        // The rankings open at their first place, whatever page was shown before.
        page.game.pageStart = 1;
        page.goTo("display_rankings");
    };
    wrestlerCard(page, RankedIn::league);
    bottomButtonBar(page,
                    {{"Rank\n1-10", showTopTen}, {"Champions", page.linkTo("display_champions")}, page.mainMenu()});
}

} // namespace belltime
