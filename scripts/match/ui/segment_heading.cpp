/*
 * Draws the two pieces that the tale of the tape and the report share: a date over a title, and a
 * coloured name set inside a plate.
 */
#include "scripts/match/ui/segment_heading.h"

#include "scripts/shell/rules/dates.h"

namespace belltime {

void segmentHeading(const Page& page, std::string title) {
    page.text(dateLine(page.game), across(10, 34), {.size = 26});
    page.text(std::move(title), across(46, 50), {.size = 38});
}

void namePlate(const Layer& layer, std::string name, Corner corner, const Box& box, double size) {
    layer.plate(box);
    layer.text(std::move(name), box.inset(16, 4), {size, cornerColour(corner)});
}

} // namespace belltime
