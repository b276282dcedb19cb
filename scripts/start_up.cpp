/*
 * Prepares the device, the analytics and the game's settings, registers a builder for every scene
 * in the list, and only then opens the first one.
 */
#include "scripts/start_up.h"

#include "scripts/scene_list.h"

namespace belltime {
namespace {

void warnOfAutoPlay(platform::Device& device) {
    const std::string stars(32, '*');
    device.writeToConsole(stars);
    device.writeToConsole("WARNING - debugAutoPlay is ON!!!");
    device.writeToConsole(stars);
}

} // namespace

void startUp(platform::App& app, GameState& game, const Settings& settings) {
    app.device().hideStatusBar();
    app.analytics().start(settings.analyticsKey);
    game.debugAutoPlay = settings.debugAutoPlay;
    if (game.debugAutoPlay) warnOfAutoPlay(app.device());

    for (const SceneEntry& entry : sceneList()) {
        // The builder is copied out of the entry, while app and game are held by reference and
        // must still exist whenever a scene is built.
        app.addScene(sceneNameOf(entry.module), [&app, &game, build = entry.build](platform::Scene& scene) {
            build(scene.keep<Page>(app, scene, game));
        });
    }
    app.goToScene(sceneNameOf("start"));
}

} // namespace belltime
