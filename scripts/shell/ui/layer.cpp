/*
 * Turns the look shared by the screens into pictures, plates and texts in a layer's group. Panels
 * and plates stack two shapes, the second inset so that the first shows as a rim.
 */
#include "scripts/shell/ui/layer.h"

#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

constexpr double cornerRadius = 8;
constexpr Colour midnight{0.02, 0.03, 0.07};
constexpr Colour navy{0.07, 0.11, 0.22};
constexpr Colour gold{0.85, 0.66, 0.22};
constexpr Colour canvasWhite{0.95, 0.94, 0.9};

} // namespace

Picture& Layer::picture(std::string_view file, const Box& box) const {
    return group_->addPicture(concat("images/", file), box);
}

void Layer::panel(const Box& box) const {
    group_->addPlate(box, {0.45, 0.55, 0.8}, cornerRadius).setOpacity(0.22);
    group_->addPlate(box.inset(1, 1), midnight, cornerRadius - 1).setOpacity(0.82);
}

void Layer::headerPanel(const Box& box) const {
    group_->addPlate(box, navy, cornerRadius).setOpacity(0.95);
    // The gold edge stops short of the rounded corners: a box 100 wide gets a line of 84.
    rule({box.x + cornerRadius, box.bottom() - 2, box.width - 2 * cornerRadius, 2});
}

void Layer::plate(const Box& box) const {
    group_->addPlate(box, gold, cornerRadius + 2);
    // The radius shrinks by the same 2 as the inset, which keeps the rim even round the corners.
    group_->addPlate(box.inset(2, 2), canvasWhite, cornerRadius);
}

void Layer::rule(const Box& box) const {
    group_->addPlate(box, gold, 0);
}

Text& Layer::text(std::string words, const Box& box, const TextStyle& style) const {
    return group_->addText(std::move(words), box, style);
}

Text& Layer::paragraph(std::string words, const Box& box, TextStyle style) const {
    // Replaces any fit that the caller's style holds.
    style.fit = Fit::wrapAndShrink;
    return text(std::move(words), box, style);
}

Text& Layer::heading(std::string words) const {
    return text(std::move(words), across(18, 60), {.size = 42});
}

} // namespace belltime
