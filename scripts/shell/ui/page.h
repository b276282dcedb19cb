#pragma once

#include "platform/app.h"
#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/game_state.h"
#include "scripts/shell/ui/button.h"
#include "scripts/shell/ui/layer.h"

#include <string>
#include <string_view>

namespace belltime {

using platform::Millis;
using platform::Pace;

std::string sceneNameOf(std::string_view module);

// What a screen is given: its layer, the game, and the way to other screens. It lasts as long as the visit, so
// handlers may hold it by reference.
class Page : public Layer {
public:
    Page(platform::App& host, platform::Scene& visit, GameState& state);
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    platform::App& app;
    platform::Scene& scene;
    GameState& game;
    Random& random;

    void beforeShown(Action action) { scene.on(platform::Scene::Phase::willShow, std::move(action)); }
    void onceShown(Action action) { scene.on(platform::Scene::Phase::didShow, std::move(action)); }

    // Does this by itself, so long after coming on screen, when the game is playing itself.
    void whenAutoPlaying(Millis delay, Action action);

    // Leaves for the screen of that module, now or when the action is run.
    void goTo(std::string_view module) { app.goToScene(sceneNameOf(module)); }
    Action linkTo(std::string_view module);
    Command mainMenu() { return {"Main\nMenu", linkTo("game")}; }
    Command fedList() { return {"Feds", linkTo("list_feds")}; }

    void report(std::string_view event) { app.analytics().logEvent(event); }

    // Today's date, at the top right.
    Text& dateCorner() const;
};

} // namespace belltime
