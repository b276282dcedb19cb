#pragma once

#include "platform/geometry.h"

#include <string>

namespace platform {

class TextField;

struct Paint {
    Colour colour{};
    double opacity = 1;
};

// What a back end draws on. Everything is given in points of the content area, back to front.
class Canvas {
public:
    virtual ~Canvas() = default;

    // The paint's colour multiplies the picture's own.
    virtual void drawPicture(const std::string& file, const Box& box, const Paint& paint) = 0;
    virtual void drawPlate(const Box& box, double cornerRadius, const Paint& paint) = 0;
    virtual void drawText(const std::string& line, Point baselineStart, double size, const Paint& paint) = 0;
    virtual void drawField(const TextField& field, const Box& box) = 0;
};

} // namespace platform
