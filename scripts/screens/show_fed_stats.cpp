/*
 * Shows a wrestler's card with his rank in the block, a button to the edit screen and the bar that
 * leads to the other profile views.
 */
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/wrestler_card.h"

namespace belltime {

void scenes::show_fed_stats(Page& page) {
    wrestlerCard(page, RankedIn::block);
    Button(page, barButton, {76, profileBody.y + barButton.size.height / 2},
           {"Edit\nWrestler", page.linkTo("show_edit_wrestler")});
    profileNavBar(page, ProfileView::stats);
}

} // namespace belltime
