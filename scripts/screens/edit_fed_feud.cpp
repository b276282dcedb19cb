/*
 * Lets the player pick two rivals for one feud slot and start or end their feud. The rules live in
 * FeudBooking; FeudEditor passes each press on to it and then redraws from what it reports. The
 * slot comes from the game's activeFed and feudIndex, which must be set before this screen opens.
 */
#include "scripts/screens/rules/feuds.h"
#include "scripts/screens/scenes.h"
#include "scripts/shell/ui/picker.h"

namespace belltime {
namespace {

class FeudEditor {
public:
    // Pickers, status and button are made without their final words; refresh fills them in, and
    // can run only when all of them exist. The callbacks hold this object's address, so it is kept
    // in the scene and must not be moved.
    explicit FeudEditor(Page& page)
        : world_(page.game), booking_(page.game, page.game.activeFed, page.game.feudIndex),
          red_(addPicker(page, Corner::red, 80)), blue_(addPicker(page, Corner::blue, 270)),
          status_(addStatusLine(page)), action_(page, barButton, {centreX, 540}, {"", [this] { startOrEnd(); }}) {
        page.text("v", across(175, 80), {.size = 56});
        refresh();
    }

private:
    Picker addPicker(const Page& page, Corner corner, double top) {
        const auto step = [this, corner](Direction direction) {
            booking_.step(corner, direction);
            refresh();
        };
        return {page, across(top, 84, 900), {.size = 40, .colour = cornerColour(corner)}, step};
    }

    static Text& addStatusLine(const Page& page) {
        constexpr Box line = across(410, 64, 380);
        page.headerPanel(line);
        return page.text("", line, {.size = 34});
    }

    void startOrEnd() {
        booking_.startOrEnd();
        refresh();
    }

    // A corner can be without a pick when too few wrestlers are free, and `nobody` must not be
    // used as an index.
    std::string nameOf(Corner corner) const {
        const WrestlerId id = booking_.pick(corner);
        return id == nobody ? "---" : world_.wrestler[id].name;
    }

    // Reads everything afresh from the booking, so it has to follow each change to it. A press
    // that the booking ignores simply shows the same state again.
    void refresh() {
        red_.show(nameOf(Corner::red));
        blue_.show(nameOf(Corner::blue));
        status_.setText(booking_.isActive() ? "Feud Active: Yes" : "Feud Active: No");
        action_.setLabel(booking_.isActive() ? "End\nFeud" : "Start\nFeud");
    }

    const World& world_;
    FeudBooking booking_;
    Picker red_;
    Picker blue_;
    Text& status_;
    Button action_;
};

} // namespace

void scenes::edit_fed_feud(Page& page) {
    page.background("wrestling_feud_edit_bkgnd.jpg");
    page.scene.keep<FeudEditor>(page);
    bottomButtonBar(page, {{"Feuds", page.linkTo("show_fed_feuds")}, page.fedList(), page.mainMenu()});
}

} // namespace belltime
