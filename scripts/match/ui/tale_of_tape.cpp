/*
 * Draws the common part of the screen before a match and lets the player choose how to see it.
 * showTaleOfTape places the heading, the two name plates and the "vs", then keeps a ViewingChoice
 * in the scene. Its buttons record the choice in the game state and open the engine's screen.
 */
#include "scripts/match/ui/tale_of_tape.h"

#include "scripts/match/rules/commentary_speed.h"
#include "scripts/match/ui/segment_heading.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"

namespace belltime {
namespace {

void billCorner(const Page& page, const Billing& billing, Corner corner) {
    // Each plate is 570 wide and its middle is 330 from the centre, so its inner edge is 330 - 285
    // = 45 away. That leaves 90 points between the plates for the "vs", which takes 80.
    const double x = corner == Corner::red ? centreX - cornerOffset : centreX + cornerOffset;
    const Box plate = Box::around({x, billing.top + billing.height / 2}, {570, billing.height});
    namePlate(page, teamName(page.game, page.game.segmentRunning().team(corner), "\n&\n"), corner, plate,
              billing.textSize);
}

// The buttons with which the player chooses how much of the match to see.
class ViewingChoice {
public:
    // The actions hold this object's address, so it must stay alive and in place as long as its
    // buttons. game_ is declared before buttons_ because speedLabel already reads it here.
    ViewingChoice(Page& page, std::string_view engine)
        : game_(page.game), openEngine_(page.linkTo(engine)),
          buttons_(bottomButtonBar(page, {{speedLabel(), [this] { changeSpeed(); }},
                                          {"Watch\nFight", [this] { watch(); }},
                                          {"Sim All\nRemaining\nFights", [this] { simulateTheRest(); }},
                                          {"Sim\nFight", [this] { simulate(); }}})) {}

private:
    std::string speedLabel() const { return concat("Commentary\nSpeed\n(", game_.commentarySpeed, " secs)"); }

    void changeSpeed() {
        game_.commentarySpeed = nextCommentarySpeed(game_.commentarySpeed);
        // The speed button has to stay first in the bar, since it is found by its position.
        buttons_.front().setLabel(speedLabel());
    }

    void watch() {
        game_.watchFight = true;
        openEngine_();
    }

    void simulate() {
        game_.watchFight = false;
        openEngine_();
    }

    void simulateTheRest() {
        game_.attendEvent = false;
        // Besides leaving the event, this match is simulated too, by the same path as the single
        // choice.
        simulate();
    }

    GameState& game_;
    Action openEngine_;
    std::vector<Button> buttons_;
};

} // namespace

void showTaleOfTape(Page& page, const Billing& billing, std::string_view engine) {
    page.background("wrestling_tott_bkgnd.jpg");
    segmentHeading(page, page.game.segmentRunning().textMatchHeader);
    billCorner(page, billing, Corner::red);
    page.text("vs", across(billing.top, billing.height, 80), {.size = 40});
    billCorner(page, billing, Corner::blue);
    page.scene.keep<ViewingChoice>(page, engine);
}

} // namespace belltime
