/*
 * Nodes pass their looks down and their changes up: listing combines offset, opacity and touch
 * handler on the way to a shape, while a change sets a flag on the root alone.
 */
#include "platform/node.h"

namespace platform {

Box Item::box() const {
    return shape->bounds().movedBy(offset);
}

void Node::onTouch(TouchHandler handler) {
    touchHandler_ = std::make_shared<TouchHandler>(std::move(handler));
}

// Takes the node's one handler slot through onTouch, so a later call replaces this one, even for
// another phase.
void Node::on(Touch::Phase phase, std::function<void()> action) {
    onTouch([phase, action = std::move(action)](const Touch& touch) {
        if (touch.phase == phase && action) action();
    });
}

void Node::markChanged() {
    Node* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    root->changed_ = true;
}

void Node::listVisible(const Item& around, std::vector<Item>& items) {
    if (!visible_ || opacity_ <= 0) return;
    const auto& handler = touchHandler_ ? touchHandler_ : around.touchHandler;
    listShapes({nullptr, around.offset + offset_, around.opacity * opacity_, handler}, items);
}

void Shape::listShapes(Item item, std::vector<Item>& items) {
    item.shape = this;
    items.push_back(std::move(item));
}

} // namespace platform
