#pragma once

#include "tools/harness/harness.h"
#include "tools/harness/scratch_folder.h"

#include <memory>
#include <string_view>

namespace belltime {

// The game from its title screen on, with a save folder of its own, drawn after every touch as a window would draw it.
class Sitting {
public:
    explicit Sitting(const Settings& settings = buildSettings());

    Harness& harness() { return *harness_; }

    void tap(std::string_view label);

    // Puts the world in all three slots, and loads it.
    void resume(const World& world);

private:
    ScratchFolder saves_;
    std::unique_ptr<Harness> harness_;
};

} // namespace belltime
