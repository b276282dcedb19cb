/*
 * Declares the call that fills the move lists for each style and pairing of positions.
 */
#pragma once

#include "scripts/shell/state/static_tables.h"

namespace belltime {

void defineMoveSets(StaticTables& tables);

} // namespace belltime
