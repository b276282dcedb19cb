#pragma once

#include "scripts/shell/state/wrestler.h"

namespace belltime {

// He rates 10, and expects 24 months, a shot at the Intercontinental title and $80000 a month.
inline Wrestler& makeProspect(Wrestler& man) {
    man.name = "Rex";
    man.age = 28;
    man.heat = 12;
    man.skill = man.speed = man.strength = man.stamina = man.workRate = 9;
    man.charisma = 7;
    return man;
}

inline Wrestler& putInLastMonth(Wrestler& man) {
    man.contractMonths = 1;
    man.contractExpiring = true;
    return man;
}

} // namespace belltime
