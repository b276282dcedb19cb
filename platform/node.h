#pragma once

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

struct Touch {
    enum class Phase { began, moved, ended, tap }; // a tap follows the end of a touch that hardly moved

    Phase phase = Phase::began;
    Point step; // how far this finger has moved since it was last heard of
};

using TouchHandler = std::function<void(const Touch&)>;

class Shape;

// A visible shape, with all that it inherits from the groups around it.
struct Item {
    Shape* shape = nullptr;
    Point offset;
    double opacity = 1;
    std::shared_ptr<TouchHandler> touchHandler; // its own, or that of the nearest group that has one

    Box box() const;
};

// A member of the display tree.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    void setVisible(bool visible) { update(visible_, visible); }
    void setOpacity(double opacity) { update(opacity_, opacity); }

    // How far the node has been moved from where it was built.
    Point offset() const { return offset_; }
    void setOffset(Point offset) { update(offset_, offset); }

    // Makes the node touchable. A touch that begins on it stays with it until it ends.
    void onTouch(TouchHandler handler);
    void on(Touch::Phase phase, std::function<void()> action);

protected:
    template <class Value> void update(Value& member, Value value) {
        if (member == value) return;
        member = std::move(value);
        markChanged();
    }
    void markChanged();

private:
    friend class Group;

    void listVisible(const Item& around, std::vector<Item>& items);
    virtual void listShapes(Item item, std::vector<Item>& items) = 0;

    // Moves any slide on to this moment, and says whether one is still under way.
    virtual bool animate(Millis /*now*/) { return false; }

    Node* parent_ = nullptr;
    Point offset_;
    double opacity_ = 1;
    bool visible_ = true;
    bool changed_ = true; // kept by the root for its whole tree
    std::shared_ptr<TouchHandler> touchHandler_;
};

// A node that draws something.
class Shape : public Node {
public:
    // Where it stands before any offset.
    virtual Box bounds() const = 0;
    virtual void draw(Canvas& canvas, const Item& item) const = 0;

private:
    void listShapes(Item item, std::vector<Item>& items) final;
};

} // namespace platform
