#pragma once

#include "scripts/shell/state/world.h"

namespace belltime {

void defineWorldRecords(World& world);

// Makes the wrestler the record's holder, as of today.
WorldRecord& takeRecord(World& world, Record record, const Wrestler& holder);

// He takes the record only if his figure beats it. Says whether he did.
bool challengeRecord(World& world, Record record, const Wrestler& challenger, double figure);

} // namespace belltime
