/*
 * Lets the player set the pay-per-view price, with the fed's past events below as a guide. The
 * price row writes straight to `eventTVPPVPrice`, so the buttons need only change scene.
 */
#include "scripts/events/rules/booking_texts.h"
#include "scripts/events/scenes.h"
#include "scripts/events/ui/price_row.h"
#include "scripts/shell/ui/table.h"

namespace belltime {

void scenes::player_fed_ppv_price(Page& page) {
    GameState& game = page.game;
    page.background("wrestling_ppv_price_bkgnd.jpg");
    page.heading("Select the price for people to watch this event on Pay-Per-View:");
    // No callback is passed, as nothing else on this screen depends on the price.
    priceRow(page, 112, ppvPrices, game.eventTVPPVPrice);

    Table history(page, {.top = 230, .rowHeight = 62, .textSize = 32, .headerHeight = 58},
                  {{"Past 5 Pay-Per-View Events:", priceRowWidth - 16}});
    for (const PpvHistoryEntry& ppv : game.fed[game.activeFed].ppvHistory) history.addRow({pastPpvLine(ppv)});

    bottomButtonBar(page, {{"Finalise\nPPV", page.linkTo("player_fed_event_book")}, {"Cancel", page.linkTo("game")}});
}

} // namespace belltime
