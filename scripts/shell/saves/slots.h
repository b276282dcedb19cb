#pragma once

#include "platform/app.h"
#include "scripts/shell/state/world.h"

#include <string>
#include <string_view>
#include <vector>

// The three save files. Slots count from 1.
namespace belltime {

inline constexpr int manualSlots = 2;
inline constexpr int autosaveSlot = 3;
inline constexpr int allSlots = 3;

struct SlotSummary {
    std::string label;
    bool holdsSave = false;
};

std::string_view fileOfSlot(int slot);

// The player is shown a failure, and the earlier file stays as it was.
void saveSlot(platform::App& app, const World& world, int slot, platform::App::SaveDone then = nullptr);
void autoSave(platform::App& app, const World& world, platform::App::SaveDone then = nullptr);

// Of the slots from 1 to `count`. Why a file is damaged goes to the console.
std::vector<SlotSummary> readSlotSummaries(platform::Device& device, int count);

// Replaces the world, unless the file is missing or damaged.
[[nodiscard]] bool loadSlot(platform::App& app, World& world, int slot);

} // namespace belltime
