/*
 * Shows the card as booked so far and asks for the kind of match to put in the slot
 * `matchBooking`. A match slot offers singles or tag team, a promo slot just the promo.
 * `KindChoice` checks the choice against the wrestlers still available, and the selected kind
 * names the scene that does the booking. Once `matchBooking` has passed below the opening slot,
 * the finished card is shown instead.
 */
#include "scripts/events/rules/booking_texts.h"
#include "scripts/events/rules/slot_filling.h"
#include "scripts/events/scenes.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/ui/picker.h"

namespace belltime {
namespace {

// The part of the screen that the running order leaves free.
constexpr Box atRight(double top, double height) {
    return {490, top, 760, height};
}

void showRunningOrder(const Page& page) {
    constexpr Box heading{24, 16, 436, 70};
    page.headerPanel(heading);
    page.text("RUNNING\nORDER", heading, {.size = 26});

    Box row{heading.x, heading.bottom() + 3, heading.width, 74};
    for (const int slot : page.game.bookedMatch.keys()) {
        const bool isBeingBooked = slot == page.game.matchBooking;
        const std::string line = runningOrderLine(page.game, slot);
        page.panel(row);
        page.paragraph(isBeingBooked ? concat("< ", line, " >") : line, row.inset(10, 3),
                       {.size = 24, .colour = isBeingBooked ? textColourGreen : textColourYellow});
        // Rows are 74 high with 3 between them, so they step by 77: the heading ends at 86, the
        // first row starts at 89 and the second at 166.
        row.y += row.height + 3;
    }
}

void showNotice(const Layer& layer, std::string words, const Box& box, Colour colour) {
    layer.panel(box);
    layer.paragraph(std::move(words), box.inset(20, 4), {.colour = colour});
}

// Holds the kind on offer. It starts from singles in a match slot, and `refresh` then decides
// whether that kind can be selected or has to be warned about.
class KindChoice {
public:
    explicit KindChoice(Page& page)
        : game_(page.game), kind_(isMatchSlot(game_, game_.matchBooking) ? SegmentKind::singles : SegmentKind::promo),
          picker_(page, atRight(150, 100).inset(60, 0), {.size = 36, .colour = textColourYellow},
                  [this](Direction) { takeOtherKind(); }),
          warning_(page.addLayer()),
          select_(page, barButton, {atRight(0, 0).centre().x, buttonBarY - 8},
                  {"Select\nMatch", [this, &page] { page.app.goToScene(chosen().playerBookAddress); }}) {
        showNotice(warning_,
                   "WARNING: Booking this type of match would leave you without enough wrestlers available to fill the "
                   "rest of the card.",
                   atRight(496, 108), textColourRed);
        refresh();
    }

private:
    const MatchType& chosen() const { return game_.matchType[kind_]; }

    // There are two kinds of match, so both arrows lead to the other.
    void takeOtherKind() {
        // A promo slot has no other kind, so the arrows change nothing there.
        if (kind_ == SegmentKind::promo) return;
        kind_ = kind_ == SegmentKind::singles ? SegmentKind::tagTeam : SegmentKind::singles;
        refresh();
    }

    void refresh() const {
        // If the slot can take 3 wrestlers at most, a kind with 4 participants does not fit: the
        // select button goes and the warning takes its place. The arrows still work, so the player
        // can turn to a smaller kind.
        const bool fits = chosen().participants <= calcMaxMatchSize(game_, game_.matchBooking);
        picker_.show(concat(chosen().name, "\n(", chosen().participants, " Participants)"));
        select_.setVisible(fits);
        warning_.setVisible(!fits);
    }

    // `game_` must stay declared before `kind_`, whose first value is worked out from it.
    const GameState& game_;
    SegmentKind kind_;
    Picker picker_;
    Layer warning_;
    Button select_;
};

} // namespace

void scenes::player_fed_event_book(Page& page) {
    // Has to come before the drawing, since the prompts and `KindChoice` look up the slot
    // `matchBooking`, and below the opening slot there is none.
    if (page.game.matchBooking < openingSlot) return page.onceShown(page.linkTo("fed_event_show_card"));

    page.background("wrestling_book_match_bkgnd.jpg");
    showRunningOrder(page);
    page.paragraph(slotPrompt(page.game), atRight(24, 106), {.size = 38});
    showNotice(page, countsLine(page.game), atRight(284, 98), textColourYellow);
    showNotice(page, sizeLine(page.game), atRight(390, 98), textColourYellow);
    page.scene.keep<KindChoice>(page);
}

} // namespace belltime
