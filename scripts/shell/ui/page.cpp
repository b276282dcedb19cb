/*
 * Ties one visit to a scene to its layer, the game state and the way to other scenes.
 */
#include "scripts/shell/ui/page.h"

#include "scripts/shell/rules/dates.h"
#include "scripts/shell/rules/text.h"

namespace belltime {

std::string sceneNameOf(std::string_view module) {
    return concat("scripts.", module);
}

Page::Page(platform::App& host, platform::Scene& visit, GameState& state)
    : Layer(visit.view()), app(host), scene(visit), game(state), random(host.random()) {
    group().setOffset({platform::visibleBand.x, platform::visibleBand.y});
}

void Page::whenAutoPlaying(Millis delay, Action action) {
    // The flag is read at this call, but the delay runs from when the scene is shown.
    if (game.debugAutoPlay) onceShown([this, delay, action = std::move(action)] { scene.after(delay, action); });
}

Action Page::linkTo(std::string_view module) {
    // The action keeps its own copy of the name, as it may run after `module` is gone.
    return [this, name = sceneNameOf(module)] { app.goToScene(name); };
}

Text& Page::dateCorner() const {
    return text(dateLine(game), {screen.width - 330, 4, 300, 40}, {.align = Align::right});
}

} // namespace belltime
