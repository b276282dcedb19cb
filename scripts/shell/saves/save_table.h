#pragma once

#include "platform/clock.h"
#include "platform/result.h"
#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/world.h"

#include <memory>
#include <string>
#include <string_view>

namespace belltime {

inline constexpr int wrestlersInOlderWorld = 100;

// An hour, a minute or a second. A file holds it as a number, or as a text with a leading zero.
struct ClockFigure {
    int value = 0;
    bool isPadded = false;

    std::string text() const { return (isPadded ? "0" : "") + std::to_string(value); }
};

struct SaveTime {
    int actualYear = 0;
    int actualMonth = 0;
    int actualDay = 0;
    ClockFigure actualHour;
    ClockFigure actualMins;
    ClockFigure actualSecs;
};

// What a save file holds.
struct SaveTable {
    std::unique_ptr<World> world = std::make_unique<World>();
    SaveTime savedAt;
    int population = totalWrestlers;

    bool isOlderWorld() const { return population < totalWrestlers; }
};

// The text of a save file.
std::string buildSaveTable(const World& world, const platform::LocalTime& now);

// Takes any text at all, and gives only a world that is safe to play. One without world records gets vacant ones.
platform::Result<SaveTable> readSaveTable(std::string_view text);

// Brings an older world up to full size with new free agents.
void addMissingWrestlers(World& world, Random& random);

} // namespace belltime
