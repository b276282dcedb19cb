#pragma once

#include "scripts/shell/ui/page.h"

#include <string>

namespace belltime {

// Today's date over the title of a segment. They take the top 100 points.
void segmentHeading(const Page& page, std::string title);

// A name in its corner's colour, on a light plate.
void namePlate(const Layer& layer, std::string name, Corner corner, const Box& box, double size);

} // namespace belltime
