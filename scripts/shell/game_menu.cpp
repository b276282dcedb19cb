#include "scripts/shell/saves/slots.h"
#include "scripts/shell/scenes.h"

namespace belltime {
namespace {

constexpr double pitch = 270;
constexpr double rowY = 262;
constexpr Point quitPlace{centreX + pitch, rowY};
constexpr ButtonLook confirmationLook{commandButton.picture, commandButton.size, 30, 22};

// Small and low, clear of the hub's "Advance Game", where the second half of a double tap would play the day.
constexpr ButtonLook backLook{commandButton.picture, commandButton.size * 0.75, commandButton.textSize};
constexpr Point backPlace{quitPlace.x, 626};

class QuitButton {
public:
    explicit QuitButton(Page& page)
        : page_(page), quit_(page, commandButton, quitPlace, {"Quit", [this] { askToConfirm(); }}),
          confirmation_(page, confirmationLook, quitPlace,
                        {"Tap here if you're sure you want to quit!", [this] { saveAndQuit(); }}) {
        confirmation_.setVisible(false);
    }

private:
    void askToConfirm() const {
        quit_.setVisible(false);
        confirmation_.setVisible(true);
    }

    // A career that cannot be saved is dropped only if the player, having been told, insists.
    void saveAndQuit() {
        autoSave(page_.app, page_.game, [this, insists = hasBeenWarned_](bool worked) {
            if (worked || insists) page_.goTo("start");
            hasBeenWarned_ = true;
        });
    }

    Page& page_;
    Button quit_;
    Button confirmation_;
    bool hasBeenWarned_ = false;
};

} // namespace

void scenes::game_menu(Page& page) {
    page.background("wrestling_game_menu_bkgnd.jpg");
    page.dateCorner();

    Button(page, commandButton, {centreX - pitch, rowY}, {"Load", page.linkTo("load_screen")});
    Button(page, commandButton, {centreX, rowY}, {"Save", page.linkTo("save_screen")});
    page.scene.keep<QuitButton>(page);
    Button(page, backLook, backPlace, {"Back", page.linkTo("game")});
}

} // namespace belltime
