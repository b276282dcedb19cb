#pragma once

#include "platform/app.h"
#include "scripts/shell/state/game_state.h"

#include <string_view>

namespace belltime {

struct Settings {
    std::string_view version;
    std::string_view analyticsKey;
    bool debugAutoPlay = false;
};

// As given to CMake.
Settings buildSettings();

// Makes the screens known to the app and opens the title screen. The game's state must outlive the app.
void startUp(platform::App& app, GameState& game, const Settings& settings);

} // namespace belltime
