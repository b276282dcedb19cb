/*
 * Lets the player hire a venue and set the ticket price, and shows what a full house would bring
 * in. Each change of venue or price ends in `refresh`, which hires the selected venue, then
 * redraws its name and figures from the game. The choices are thus already in the game when the
 * player moves on, and the button that finalises them only changes scene.
 */
#include "scripts/events/rules/booking_texts.h"
#include "scripts/events/scenes.h"
#include "scripts/events/ui/money_colour.h"
#include "scripts/events/ui/price_row.h"
#include "scripts/shell/rules/tables.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/ui/picker.h"
#include "scripts/shell/ui/table.h"

namespace belltime {
namespace {

class VenueScreen {
public:
    explicit VenueScreen(Page& page)
        : game_(page.game), venue_(page, across(92, 80, priceRowWidth), {.size = 42, .colour = textColourYellow},
                                   [this](Direction direction) { step(direction); }),
          figures_(page.addLayer()) {
        // The price row works on `eventTicketPrice` itself and calls back after a change, so the
        // gate figures follow the price.
        priceRow(page, 184, ticketPrices, game_.eventTicketPrice, [this] { refresh(); });
        // Hires the opening venue at once, so there is a valid one even if the player never
        // touches the picker.
        refresh();
    }

private:
    void step(Direction direction) {
        selectedVenue_ = stepVenue(game_, selectedVenue_, direction);
        refresh();
    }

    void refresh() {
        // Must come first, because the name and the figures below are read from the game and would
        // otherwise be those of the previous venue.
        hireVenue(game_, lookupVenue(game_, selectedVenue_));
        venue_.show(game_.eventVeuneType);
        showFigures(fullHouse(game_));
    }

    void showFigures(const FullHouse& house) const {
        // Removes the old table, which the new one would otherwise overprint.
        figures_.group().clear();
        Table table(figures_, {.top = 286, .rowHeight = 52}, {{"", 1100}});
        table.addRow({lastEventLine(game_)});
        table.addGap(14);
        table.addRow({concat("Venue Maximum Capacity: ", game_.eventMaximumCapacity)});
        table.addRow({concat("Maximum Potential Gate Receipts: ", dollars(house.gate))});
        table.addRow({concat("Venue Rent: ", dollars(game_.eventVenueRent))});
        table.addRow(
            {concat("Venue Cut of Gate: ", game_.eventVenuePercentOfGate, "% (", dollars(house.venueCut), ")")});
        table.addRow({Cell(concat("Maximum Potential Gate Receipts - Venue Rent - Venue Cut = ", dollars(house.net)),
                           moneyColour(house.net))});
    }

    GameState& game_;
    // Kept here and not in the game, so coming back to this screen starts from the opening venue
    // again.
    int selectedVenue_ = openingVenue;
    Picker venue_;
    Layer figures_;
};

} // namespace

void scenes::player_fed_event_venue(Page& page) {
    page.background("wrestling_venue_select_bkgnd.jpg");
    page.heading("Select the venue type and ticket price for this event:");
    page.scene.keep<VenueScreen>(page);

    const bool isPpv = page.game.eventType == EventType::ppv;
    // A PPV needs its own price before the card is booked, so it takes one more step than a TV
    // event.
    bottomButtonBar(page, {{"Finalise\nVenue", page.linkTo(isPpv ? "player_fed_ppv_price" : "player_fed_event_book")},
                           {"Cancel", page.linkTo("game")}});
}

} // namespace belltime
