#pragma once

#include "platform/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Font {
public:
    virtual ~Font() = default;

    // The width of one line at size 1. Widths grow in proportion to the size, so a layout is the same at any scale.
    virtual double widthOf(std::string_view line) const = 0;
};

// As fractions of the text's size.
inline constexpr double lineHeight = 1.125;
inline constexpr double baselineDepth = 0.909;

enum class Align { left, centre, right };
enum class Anchor { top, middle, bottom };

// What a text does when it is too big for its frame.
enum class Fit {
    shrink,        // keeps its own line breaks and gets smaller
    wrapAndShrink, // wraps, and gets smaller if it is still too tall
    wrap,          // wraps, and grows away from its anchor
};

struct TextStyle {
    double size = 28;
    Colour colour{};
    Align align = Align::centre;
    Anchor anchor = Anchor::middle;
    Fit fit = Fit::shrink;
};

struct TextLine {
    std::string text;
    Box box;
};

struct TextLayout {
    std::vector<TextLine> lines;
    double size = 0; // after shrinking
    Box extent;
};

TextLayout layOutText(const Font& font, std::string_view text, const Box& frame, const TextStyle& style);

} // namespace platform
