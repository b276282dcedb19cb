/*
 * Books a singles match on a form of two pickers, two title toggles and the match terms, with a
 * second view that compares the two wrestlers. Form and comparison sit on separate layers that are
 * shown in turn, so going back finds the picks as they were left.
 */
#include "scripts/events/scenes.h"
#include "scripts/events/ui/match_form.h"
#include "scripts/events/ui/wrestler_comparison.h"

namespace belltime {
namespace {

constexpr double toggleInset = 115;

class SinglesScreen {
public:
    explicit SinglesScreen(Page& page)
        : booking_(page.addLayer()), overlay_(page.addLayer()), comparison_(overlay_.addLayer()),
          form_(page, booking_, SegmentKind::singles) {
        form_.addPicker(across(96, 80, 880), across(326, 90, 1200), 42);
        form_.addVersus(198);
        form_.addPicker(across(226, 80, 880), across(424, 90, 1200), 42);
        form_.addTitleToggle(Title::world, toggleInset);
        form_.addTitleToggle(Title::intercontinental, screen.width - toggleInset);
        form_.addTermsAndButtons({{"Compare\nWrestlers", [this] { compare(); }}});

        bottomButtonBar(overlay_, {{"Back", [this] { setComparing(false); }}});
        setComparing(false);
    }

private:
    // Reads the picks at the moment of the press and clears the last comparison, which would
    // otherwise remain beneath the new one.
    void compare() const {
        const Picks& picks = form_.booking().picks();
        comparison_.group().clear();
        showComparison(comparison_, picks.wrestler(1), picks.wrestler(2));
        setComparing(true);
    }

    // Sets both layers together, so that one is visible exactly when the other is not.
    void setComparing(bool isComparing) const {
        overlay_.setVisible(isComparing);
        booking_.setVisible(!isComparing);
    }

    // Members are built in this order: `comparison_` is a layer of `overlay_`, and `form_` draws
    // on `booking_`, so both must come after.
    Layer booking_;
    Layer overlay_;
    Layer comparison_;
    MatchForm form_;
};

} // namespace

void scenes::player_fed_book_singles(Page& page) {
    page.background("wrestling_book_match_bkgnd.jpg");
    page.scene.keep<SinglesScreen>(page);
}

} // namespace belltime
