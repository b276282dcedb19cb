#pragma once

#include "platform/node.h"
#include "platform/shapes.h"
#include "platform/text_field.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Owns its children and draws them in the order in which they were added.
class Group final : public Node {
public:
    explicit Group(const Font& font) : font_(font) {}

    Group& addGroup();
    Picture& addPicture(std::string file, const Box& box);
    Plate& addPlate(const Box& box, Colour colour, double cornerRadius);
    Text& addText(std::string text, const Box& frame, const TextStyle& style);
    TextField& addField(const Box& box, Keyboard keyboard);
    void clear();

    // Glides to a new offset, in place of any slide that is under way.
    void slideTo(Point offset, Millis duration);
    bool isSliding() const { return slide_.has_value(); }

    // For the root of a tree.
    std::vector<Item> visibleItems();
    bool animate(Millis now) override;
    bool needsDrawing() const { return changed_; }
    void draw(Canvas& canvas);

private:
    struct Slide {
        Point from;
        Point to;
        Millis duration;
        std::optional<Millis> start;
    };

    template <class Child> Child& adopt(std::unique_ptr<Child> child);
    void listShapes(Item item, std::vector<Item>& items) override;
    void advanceSlide(Millis now);

    const Font& font_;
    std::vector<std::unique_ptr<Node>> children_;
    std::optional<Slide> slide_;
};

} // namespace platform
