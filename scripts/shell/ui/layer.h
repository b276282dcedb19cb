#pragma once

#include "platform/group.h"
#include "platform/scene.h"
#include "scripts/shell/ui/look.h"

#include <string>
#include <string_view>

namespace belltime {

using platform::Action;
using platform::Picture;
using platform::Text;

// A group of display objects, in the game's look. Like every widget it is a handle: copies are cheap, and good for
// as long as the screen lasts. Pictures are named by their files in the folder `images`.
class Layer {
public:
    explicit Layer(platform::Group& group) : group_(&group) {}

    platform::Group& group() const { return *group_; }
    Layer addLayer() const { return Layer(group_->addGroup()); }
    void setVisible(bool visible) const { group_->setVisible(visible); }

    Picture& background(std::string_view file) const { return picture(file, wholeArea); }
    Picture& picture(std::string_view file, const Box& box) const;

    void panel(const Box& box) const;       // dark, for white, yellow, green, orange or red text
    void headerPanel(const Box& box) const; // the same, with a gold edge below, for what heads a panel
    void plate(const Box& box) const;       // light, for red, blue or black text
    void rule(const Box& box) const;        // a gold line

    // Shrinks if it is too big for its box.
    Text& text(std::string words, const Box& box, const TextStyle& style = {}) const;

    // Wraps, and then shrinks if it is too tall.
    Text& paragraph(std::string words, const Box& box, TextStyle style = {}) const;

    Text& heading(std::string words) const;

private:
    platform::Group* group_;
};

} // namespace belltime
