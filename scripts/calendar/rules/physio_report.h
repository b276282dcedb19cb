#pragma once

#include "scripts/shell/state/world.h"

#include <string>

namespace belltime {

std::string physioSummary(const Calendar& today, const Wrestler& wrestler);
std::string bodyPartReport(const Wrestler& wrestler, BodyPart part);

// The health map shows him from the front, so its torso stands for his back too.
double conditionOnMap(const Wrestler& wrestler, BodyPart part);

} // namespace belltime
