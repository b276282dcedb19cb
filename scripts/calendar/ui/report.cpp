/*
 * Stacks labelled findings down a box, `rest_` carrying the next free position from one call of
 * `add` to the next.
 */
#include "scripts/calendar/ui/report.h"

namespace belltime {

void Report::add(std::string label, std::string finding, double height) {
    constexpr double textSize = 26;
    constexpr double gap = 4;
    const Box strip{rest_.x, rest_.y, rest_.width, height - gap};
    // Moves down by the full height, gap included: 60 draws a strip of 56. `rest_.height` stays as
    // it was, so callers keep the total within the box.
    rest_.y += height;

    const Box labelBox{strip.x, strip.y, labelWidth_, strip.height};
    const Box findingBox{labelBox.right(), strip.y, strip.width - labelWidth_, strip.height};
    layer_.panel(strip);
    layer_.text(std::move(label), labelBox.inset(6, 0), {textSize, textColourWhite, Align::right});
    layer_.paragraph(std::move(finding), findingBox.inset(14, 3), {textSize, textColourYellow, Align::left});
}

} // namespace belltime
