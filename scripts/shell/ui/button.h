#pragma once

#include "scripts/shell/ui/layer.h"

#include <string>
#include <string_view>
#include <vector>

namespace belltime {

struct ButtonLook {
    std::string_view picture;
    Size size;
    double textSize = 24;
    double margin = 5; // between the label and the edge
};

inline constexpr ButtonLook barButton{"button_115x80.png", {115, 80}, 22};
inline constexpr ButtonLook rowButton{"button_115x60.png", {115, 60}};
inline constexpr ButtonLook commandButton{"command_button.png", {230, 190}, 36, 16};
inline constexpr ButtonLook backArrow{"button_115x80_back.png", {115, 80}};
inline constexpr ButtonLook forwardArrow{"button_115x80_fwd.png", {115, 80}};

// What a button says and what it does.
struct Command {
    std::string label;
    Action action;
};

// It acts as the finger comes down.
class Button {
public:
    Button(const Layer& layer, const ButtonLook& look, Point centre, Command command);

    void setLabel(std::string label) const { label_->setText(std::move(label)); }
    void setVisible(bool visible) const { layer_.setVisible(visible); }
    void moveTo(Point centre) const { layer_.group().setOffset(centre); }
    void dim() const { picture_->setOpacity(0.4); }

private:
    Layer layer_;
    Picture* picture_;
    Text* label_;
};

// Buttons side by side along the bottom of the screen. Each inner list of the second form is a cluster, half a
// button away from the next.
std::vector<Button> bottomButtonBar(const Layer& layer, const std::vector<Command>& commands);
std::vector<Button> clusteredButtonBar(const Layer& layer, const std::vector<std::vector<Command>>& clusters);

} // namespace belltime
