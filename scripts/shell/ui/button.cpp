/*
 * Builds each button as a group with a picture and a label, and lays out rows of them centred on
 * the screen.
 */
#include "scripts/shell/ui/button.h"

namespace belltime {

Button::Button(const Layer& layer, const ButtonLook& look, Point centre, Command command)
    : layer_(layer.addLayer()), picture_(&layer_.picture(look.picture, Box::around({}, look.size))),
      label_(&layer_.paragraph(std::move(command.label), picture_->bounds().inset(look.margin, look.margin),
                               {.size = look.textSize})) {
    picture_->setOpacity(0.6);
    layer_.group().on(platform::Touch::Phase::began, std::move(command.action));
    // The picture and label lie around the group's origin, so one offset places the whole button
    // by its centre.
    moveTo(centre);
}

std::vector<Button> bottomButtonBar(const Layer& layer, const std::vector<Command>& commands) {
    return clusteredButtonBar(layer, std::vector(1, commands));
}

std::vector<Button> clusteredButtonBar(const Layer& layer, const std::vector<std::vector<Command>>& clusters) {
    constexpr double pitch = barButton.size.width;
    constexpr double gap = pitch / 2;
    // Starting at `-gap` cancels the gap after the last cluster: clusters of 2 and 1 give 3 * 115
    // + 57.5 = 402.5.
    double width = -gap;
    for (const auto& cluster : clusters) width += pitch * static_cast<double>(cluster.size()) + gap;

    std::vector<Button> buttons;
    // `x` is the centre of a button, hence the half pitch.
    double x = centreX - width / 2 + pitch / 2;
    for (const auto& cluster : clusters) {
        for (const Command& command : cluster) {
            buttons.emplace_back(layer, barButton, Point{x, buttonBarY}, command);
            x += pitch;
        }
        x += gap;
    }
    return buttons;
}

} // namespace belltime
