/*
 * Draws each kind of shape by handing the canvas its own data with the item's offset and opacity.
 * Text also keeps a layout, which is made on demand and dropped when the words change.
 */
#include "platform/shapes.h"

namespace platform {

void Picture::draw(Canvas& canvas, const Item& item) const {
    canvas.drawPicture(file_, item.box(), {tint_, item.opacity});
}

void Plate::draw(Canvas& canvas, const Item& item) const {
    canvas.drawPlate(item.box(), radius_, {colour_, item.opacity});
}

void Text::setText(std::string text) {
    // Must come before update, which makes text_ equal to the new text.
    if (text != text_) layout_.reset();
    update(text_, std::move(text));
}

const TextLayout& Text::layout() const {
    if (!layout_) layout_ = layOutText(font_, text_, frame_, style_);
    return *layout_;
}

void Text::draw(Canvas& canvas, const Item& item) const {
    const double size = layout().size;
    for (const TextLine& line : layout().lines) {
        if (line.text.empty()) continue;
        // A line's box is measured from its top, but text is drawn from its baseline: at size 20
        // that lies 18.18 lower.
        const Point baselineStart{line.box.x, line.box.y + baselineDepth * size};
        canvas.drawText(line.text, baselineStart + item.offset, size, {style_.colour, item.opacity});
    }
}

} // namespace platform
