#pragma once

#include "scripts/shell/ui/page.h"

#include <span>
#include <string_view>

namespace belltime {

struct SceneEntry {
    std::string_view module;
    void (*build)(Page&);
};

// Every screen of the game.
std::span<const SceneEntry> sceneList();

} // namespace belltime
