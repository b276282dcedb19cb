#pragma once

#include "platform/geometry.h"

#include <algorithm>

namespace platform {

// Where the logical screen lies on a surface of pixels: centred, and as large as leaves the visible band whole.
class Viewport {
public:
    explicit Viewport(Size pixels)
        : scale_(std::min(pixels.width / visibleBand.width, pixels.height / visibleBand.height)),
          origin_(Point{pixels.width / 2, pixels.height / 2} - contentArea.centre() * scale_) {}

    double pixelsPerPoint() const { return scale_; }
    Point toPoints(Point pixel) const { return (pixel - origin_) * (1 / scale_); }
    Point toPixels(Point point) const { return origin_ + point * scale_; }
    Box toPixels(const Box& box) const {
        const Point corner = toPixels(Point{box.x, box.y});
        return {corner.x, corner.y, box.width * scale_, box.height * scale_};
    }

private:
    double scale_;
    Point origin_;
};

} // namespace platform
