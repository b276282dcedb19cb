/*
 * Lets the player book a promo: who speaks, in which form and on which side. The choices live in a
 * `PromoBooking`; the controls change it and then call `refresh`, which rewrites the labels and
 * lines from it. Confirming stores the booking and returns to the booking screen for the next
 * step.
 */
#include "scripts/events/rules/booking_texts.h"
#include "scripts/events/rules/promo_booking.h"
#include "scripts/events/scenes.h"
#include "scripts/events/ui/choice_button.h"
#include "scripts/shell/rules/wording.h"
#include "scripts/shell/ui/picker.h"
#include "scripts/shell/ui/table.h"

namespace belltime {
namespace {

constexpr double choicesY = 246;

class PromoScreen {
public:
    // The callbacks hold `this`, so the object must stay where it was built; the scene keeps it.
    // The closing `refresh` gives the two choice buttons their first labels, which start empty.
    explicit PromoScreen(Page& page)
        : page_(page), booking_(page.game), speaker_(page, across(104, 80, 940), {.size = 42, .colour = textColourRed},
                                                     [this](Direction direction) { step(direction); }),
          kind_(page, choiceButton, {centreX - choicePitch / 2, choicesY},
                {"", [this] { toggle(&PromoBooking::toggleKind); }}),
          stance_(page, choiceButton, {centreX + choicePitch / 2, choicesY},
                  {"", [this] { toggle(&PromoBooking::toggleStance); }}),
          confirm_(page, barButton, {centreX, buttonBarY}, {"Confirm\nPromo", [this] { confirm(); }}),
          lines_(page.addLayer()) {
        refresh();
    }

private:
    void step(Direction direction) {
        booking_.stepSpeaker(direction);
        refresh();
    }

    // Takes the toggle as a pointer to member, so that both buttons share the one path that ends
    // in `refresh`.
    void toggle(void (PromoBooking::*choice)()) {
        (booking_.*choice)();
        refresh();
    }

    void confirm() {
        booking_.confirm();
        page_.goTo("player_fed_event_book");
    }

    void refresh() const {
        speaker_.show(markedName(booking_.speaker()));
        kind_.setLabel(booking_.isVideo() ? "Video Promo" : "In-Ring Speech");
        stance_.setLabel(booking_.playsHeel() ? "Heel" : "Babyface");
        // The button is hidden while the booking is barred, and this is what keeps `confirm` from
        // being reached then.
        confirm_.setVisible(!booking_.isBarred());

        // The table is built anew each time. Without clearing the layer first, the new sentences
        // would be drawn over the old.
        lines_.group().clear();
        Table table(lines_, {.top = 310, .rowHeight = 100, .fit = Fit::wrapAndShrink}, {{"", 1200}});
        table.addRow({alignmentSentence(page_.game, booking_.speaker())});
        table.addRow({booking_.kindLine()});
        table.addRow({booking_.stanceLine()});
    }

    Page& page_;
    PromoBooking booking_;
    Picker speaker_;
    Button kind_;
    Button stance_;
    Button confirm_;
    Layer lines_;
};

} // namespace

void scenes::player_fed_book_promo(Page& page) {
    page.background("wrestling_book_promo_bkgnd.jpg");
    page.heading(slotHeading(page.game));
    page.scene.keep<PromoScreen>(page);
}

} // namespace belltime
