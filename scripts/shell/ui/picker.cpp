/*
 * Sets two arrow buttons around a text; the arrows only report a direction through `step`, and the
 * text changes through `show`.
 */
#include "scripts/shell/ui/picker.h"

namespace belltime {

Picker::Picker(const Layer& layer, const Box& box, const TextStyle& style, const std::function<void(Direction)>& step) {
    constexpr double arrowWidth = backArrow.size.width;
    const double y = box.centre().y;
    // Each action copies `step`, since the parameter may be gone by the time of a touch.
    Button(layer, backArrow, {box.x + arrowWidth / 2, y}, {"", [step] { step(Direction::backward); }});
    Button(layer, forwardArrow, {box.right() - arrowWidth / 2, y}, {"", [step] { step(Direction::forward); }});

    const Box window = box.inset(arrowWidth + 6, 2);
    if (style.colour == textColourRed || style.colour == textColourBlue) {
        layer.plate(window);
    } else {
        layer.panel(window);
    }
    choice_ = &layer.text("", window.inset(14, 4), style);
}

} // namespace belltime
