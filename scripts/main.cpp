/*
 * Creates the game state and runs the app with a start-up callback that shares ownership of that
 * state and so keeps it alive.
 */
#include "scripts/start_up.h"

#include <memory>

int main() {
    using namespace belltime;
    const auto game = std::make_shared<GameState>();
    return platform::run({.title = "Bell Time", .folderName = "belltime"},
                         [game](platform::App& app) { startUp(app, *game, buildSettings()); });
}
