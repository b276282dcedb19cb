#pragma once

#include "scripts/shell/state/world.h"

#include <string>
#include <vector>

namespace belltime {

enum class ChartPeriod {
    recent,  // the ten best of each fed's last five shows
    allTime, // each fed's best show
};

struct ChartRow {
    std::string label;
    std::string date;
    std::string detail; // the attendance of a recent show, the main event of an all-time best
    double key = 0;     // the TV rating or the PPV buys
};

// Best first. Of equal shows the newer leads, and then the fed with the lower number.
std::vector<ChartRow> buildChartRows(const World& world, EventType type, ChartPeriod period);

} // namespace belltime
