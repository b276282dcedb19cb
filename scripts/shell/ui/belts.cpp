/*
 * Draws the title belts that a wrestler's two flags say he holds; with neither set, nothing is
 * drawn.
 */
#include "scripts/shell/ui/belts.h"

namespace belltime {

Picture& beltPicture(const Layer& layer, Title title, Point centre, Size size) {
    // Any title but World gets the inter picture, even `none`, so the title must be chosen first.
    return layer.picture(title == Title::world ? "world_title_belt.png" : "inter_title_belt.png",
                         Box::around(centre, size));
}

void beltIcons(const Layer& layer, const Wrestler& wrestler) {
    constexpr Size size = fullBelt * 0.75;
    constexpr Point corner{105, 58};
    if (wrestler.currentWorld) beltPicture(layer, Title::world, corner, size);
    if (wrestler.currentInter) beltPicture(layer, Title::intercontinental, {screen.width - corner.x, corner.y}, size);
}

void beltIcons(const Layer& layer, const Wrestler& wrestler, Corner side, double y) {
    const auto fromEdge = [&](double distance) {
        return Point{side == Corner::red ? distance : screen.width - distance, y};
    };
    // Half belts are 120 wide, so from the edge they cover 12 to 132 and 136 to 256.
    if (wrestler.currentWorld) beltPicture(layer, Title::world, fromEdge(72), halfBelt);
    if (wrestler.currentInter) beltPicture(layer, Title::intercontinental, fromEdge(196), halfBelt);
}

} // namespace belltime
