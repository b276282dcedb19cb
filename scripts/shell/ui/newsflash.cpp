/*
 * Shows news in a fixed set of text objects: adding a line passes each text and colour on to the
 * next object.
 */
#include "scripts/shell/ui/newsflash.h"

namespace belltime {

void showNewsflashHeader(const Page& page) {
    page.picture("wrestling_daily_update_header.jpg", newsflashHeader);
    page.dateCorner();
}

Newsflash::Newsflash(const Layer& layer, const NewsflashShape& shape) : shape_(shape) {
    const TextStyle style{shape.textSize, textColourWhite, shape.align, Anchor::bottom, Fit::wrap};
    for (int line = 0; line < shape.lines; ++line) {
        // A box of no height, anchored at the bottom, lets the text grow upwards.
        lines_.push_back(&layer.text("", across(shape.baseLine, 0, shape.width), style));
    }
}

void Newsflash::addNewsflashLine(std::string text, Colour colour) const {
    double rise = 0;
    for (Text* line : lines_) {
        std::string displacedText = line->text();
        const Colour displacedColour = line->style().colour;
        line->setText(std::move(text));
        line->setColour(colour);
        line->setOffset({0, -rise});

        // Measured after the new text is set, as wrapping decides the height: heights 40 and 80
        // with a gap of 10 raise the third line by 140.
        rise += line->bounds().height + shape_.gap;
        text = std::move(displacedText);
        colour = displacedColour;
    }
}

double Newsflash::top() const {
    double top = shape_.baseLine;
    for (const Text* line : lines_) {
        // Lines run from newest to oldest, so the last one with text is the highest.
        if (!line->text().empty()) top = line->bounds().y + line->offset().y;
    }
    return top;
}

} // namespace belltime
