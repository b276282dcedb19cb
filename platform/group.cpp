/*
 * Builds and runs a tree of nodes. The add methods hand each new child to adopt, animate moves
 * slides on through the whole tree, and draw flattens the tree into a list of items before drawing
 * them in order.
 */
#include "platform/group.h"

namespace platform {

template <class Child> Child& Group::adopt(std::unique_ptr<Child> child) {
    // The vector holds pointers, so this reference survives its growth and stays good until the
    // child is destroyed, as by clear.
    Child& adopted = *child;
    adopted.parent_ = this;
    children_.push_back(std::move(child));
    markChanged();
    return adopted;
}

Group& Group::addGroup() {
    return adopt(std::make_unique<Group>(font_));
}

Picture& Group::addPicture(std::string file, const Box& box) {
    return adopt(std::make_unique<Picture>(std::move(file), box));
}

Plate& Group::addPlate(const Box& box, Colour colour, double cornerRadius) {
    return adopt(std::make_unique<Plate>(box, colour, cornerRadius));
}

Text& Group::addText(std::string text, const Box& frame, const TextStyle& style) {
    return adopt(std::make_unique<Text>(font_, std::move(text), frame, style));
}

TextField& Group::addField(const Box& box, Keyboard keyboard) {
    return adopt(std::make_unique<TextField>(box, keyboard));
}

void Group::clear() {
    children_.clear();
    markChanged();
}

void Group::slideTo(Point offset, Millis duration) {
    // Starts from the present offset, so replacing a slide midway causes no jump. The start time
    // stays empty until the first animate, so waiting for that does not shorten the slide.
    slide_ = Slide{this->offset(), offset, duration, std::nullopt};
}

void Group::advanceSlide(Millis now) {
    if (!slide_->start) slide_->start = now;
    const Millis travelled = now - *slide_->start;
    // Ends exactly on the target, and catches a duration of 0 before the division below.
    if (travelled >= slide_->duration) {
        setOffset(slide_->to);
        slide_.reset();
        return;
    }
    // After 250 of 1000 ms the share is 0.25: from x = 0 to 80, the offset is 20.
    const double share = static_cast<double>(travelled.count()) / static_cast<double>(slide_->duration.count());
    setOffset(slide_->from + (slide_->to - slide_->from) * share);
}

bool Group::animate(Millis now) {
    if (slide_) advanceSlide(now);
    bool moving = isSliding();
    // The child comes first in the condition, or || would skip it once something else is moving.
    for (const auto& child : children_) moving = child->animate(now) || moving;
    return moving;
}

void Group::listShapes(Item item, std::vector<Item>& items) {
    for (const auto& child : children_) child->listVisible(item, items);
}

std::vector<Item> Group::visibleItems() {
    std::vector<Item> items;
    listVisible({}, items);
    return items;
}

void Group::draw(Canvas& canvas) {
    for (const Item& item : visibleItems()) item.shape->draw(canvas, item);
    changed_ = false;
}

} // namespace platform
