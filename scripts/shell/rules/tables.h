#pragma once

#include "scripts/shell/state/game_state.h"

#include <string_view>

namespace belltime {

void defineStaticTables(StaticTables& tables);

// A name that no venue bears gives one without seats or costs.
Venue lookupVenue(const StaticTables& tables, std::string_view name);
Venue lookupVenue(const StaticTables& tables, int row);

} // namespace belltime
