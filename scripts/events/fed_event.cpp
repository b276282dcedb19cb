/*
 * Shows the title picture of an event and hands over to whoever books it: the player for his own
 * fed, the computer for the others. The computer's card is complete before the next scene opens,
 * while the player is sent on to choose a venue first.
 */
#include "scripts/events/rules/ai_book.h"
#include "scripts/events/rules/match_booking.h"
#include "scripts/events/rules/pricing.h"
#include "scripts/events/scenes.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

void letComputerBook(Page& page) {
    pickComputerVenueAndPrices(page.game);
    page.app.seedRandomFromClock();
    bookComputerCard(page.game, page.random);
    page.goTo("fed_event_show_card");
}

void letPlayerBook(Page& page) {
    beginPlayerBooking(page.game);
    page.goTo("player_fed_event_venue");
}

} // namespace

void scenes::fed_event(Page& page) {
    const GameState& game = page.game;
    const std::string_view kind = game.eventType == EventType::ppv ? "ppv" : "event";
    page.background(concat("wrestling_fed", game.activeFed.value(), "_", kind, "_title.jpg"));

    const auto book = game.activeFed == game.playerFed ? letPlayerBook : letComputerBook;
    bottomButtonBar(page, {{"Continue", [&page, book] { book(page); }}});

    page.beforeShown([&page] {
        page.report("Event Splash Viewed");
        page.app.seedRandomFromClock();
    });
    // Auto-play lets the computer book even the player's fed, since the player's booking screens
    // wait for choices.
    page.whenAutoPlaying(Millis{2000}, [&page] { letComputerBook(page); });
}

} // namespace belltime
