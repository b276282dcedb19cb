#pragma once

#include "scripts/screens/rules/charts.h"
#include "scripts/shell/ui/page.h"

#include <initializer_list>
#include <string_view>

namespace belltime {

// The screen of that module: a table for each type of show, and the way to the other two charts.
void chartScreen(Page& page, std::string_view module, ChartPeriod period, std::initializer_list<EventType> types);

} // namespace belltime
