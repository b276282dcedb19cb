/*
 * Books a tag team match on a form with two rows of two pickers, the upper team added before the
 * lower.
 */
#include "scripts/events/scenes.h"
#include "scripts/events/ui/match_form.h"

namespace belltime {
namespace {

void addTeam(MatchForm& form, double top) {
    constexpr double width = 612;
    // The boxes stop 10 short of the centre on either side, leaving 20 between partners.
    for (const double left : {centreX - 10 - width, centreX + 10}) {
        form.addPicker({left, top, width, 80}, {left, top + 86, width, 104}, 32);
    }
}

} // namespace

void scenes::player_fed_book_tag(Page& page) {
    page.background("wrestling_book_match_tag_bkgnd.jpg");
    auto& form = page.scene.keep<MatchForm>(page, page, SegmentKind::tagTeam);
    addTeam(form, 86);
    form.addVersus(298);
    addTeam(form, 326);
    form.addTermsAndButtons();
}

} // namespace belltime
