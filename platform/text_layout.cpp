/*
 * Breaks a text into lines, picks a size and places each line in the frame. layOutText gets lines
 * and size from fitText, which may try several sizes and has breakIntoLines cut the text for those
 * worth trying. Fonts measure at size 1, so either the frame is divided by the size or the width
 * is multiplied by it before the two are compared. Lines are views into the caller's text until
 * layOutText copies them into the result.
 */
#include "platform/text_layout.h"

#include "platform/utf8.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

using Lines = std::vector<std::string_view>;

constexpr double smallestSize = 6;
constexpr double unlimited = std::numeric_limits<double>::infinity();

// How many bytes of `text` go on a line `room` wide: whole words, or as much of the first word as fits.
std::size_t lengthOfLine(const Font& font, std::string_view text, double room) {
    const auto fits = [&](std::size_t length) { return font.widthOf(text.substr(0, length)) <= room; };
    if (room == unlimited || fits(text.size())) return text.size();

    std::size_t length = 0;
    // Keeps the last blank that fits. The search starts at 1, so a leading blank cannot end a line
    // of no length.
    for (auto blank = text.find(' ', 1); blank < text.size() && fits(blank); blank = text.find(' ', blank + 1)) {
        length = blank;
    }
    if (length > 0) return length;

    // The first word alone is too wide, so it is split. One character is taken even if it does not
    // fit, or breakIntoLines would never reach the end.
    length = utf8::next(text, 0);
    while (length < text.size() && fits(utf8::next(text, length))) length = utf8::next(text, length);
    return length;
}

Lines breakIntoLines(const Font& font, std::string_view text, double room) {
    Lines lines;
    // With <=, an empty text still gives one empty line, and "a\n" gives two: "a" and an empty
    // one.
    for (std::size_t start = 0; start <= text.size();) {
        std::string_view paragraph = text.substr(start, text.find('\n', start) - start);
        start += paragraph.size() + 1;
        do {
            lines.push_back(paragraph.substr(0, lengthOfLine(font, paragraph, room)));
            // Blanks at a break belong to neither line.
            paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', lines.back().size()), paragraph.size()));
        } while (!paragraph.empty());
    }
    return lines;
}

// The width at size 1 of the widest run of text between any two of the `breaks`.
double widestRun(const Font& font, std::string_view text, std::string_view breaks) {
    double widest = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::string_view run = text.substr(start, text.find_first_of(breaks, start) - start);
        widest = std::max(widest, font.widthOf(run));
        start += run.size() + 1;
    }
    return widest;
}

double heightOf(const Lines& lines, double size) {
    return static_cast<double>(lines.size()) * lineHeight * size;
}

struct FittedText {
    Lines lines;
    double size;
};

FittedText fitText(const Font& font, std::string_view text, const Box& frame, const TextStyle& style) {
    if (style.fit == Fit::wrap) return {breakIntoLines(font, text, frame.width / style.size), style.size};

    const bool wraps = style.fit == Fit::wrapAndShrink;
    const double unbreakable = widestRun(font, text, wraps ? " \n" : "\n");
    for (double size = style.size;; size -= 1) {
        const bool isLastTry = size <= smallestSize;
        // Sizes at which the widest unbreakable run overflows are passed over without breaking any
        // lines. Take a run 10 wide at size 1, two lines with Fit::shrink, and a frame 250 by 50:
        // from 28, the first to pass here is 25, but its lines are 56.25 high, so the size goes on
        // down to 22, where they take 49.5. The last try is accepted whether it fits or not.
        if (unbreakable * size > frame.width && !isLastTry) continue;
        Lines lines = breakIntoLines(font, text, wraps ? frame.width / size : unlimited);
        if (heightOf(lines, size) <= frame.height || isLastTry) return {std::move(lines), size};
    }
}

// The share of the spare room that comes before the text.
template <class Placing> double leadingShare(Placing placing) {
    // Relies on Align and Anchor listing their values in this order, from left or top to right or
    // bottom.
    constexpr double shares[] = {0, 0.5, 1};
    return shares[static_cast<int>(placing)];
}

} // namespace

TextLayout layOutText(const Font& font, std::string_view text, const Box& frame, const TextStyle& style) {
    const FittedText fitted = fitText(font, text, frame, style);
    const auto leftEdge = [&](double width) { return frame.x + (frame.width - width) * leadingShare(style.align); };
    const double height = heightOf(fitted.lines, fitted.size);
    // The spare room may be negative: a text 90 high, in the middle of a frame 60 high, starts 15
    // above it.
    const double top = frame.y + (frame.height - height) * leadingShare(style.anchor);

    std::vector<TextLine> lines;
    double widest = 0;
    double y = top;
    for (const std::string_view line : fitted.lines) {
        const double width = font.widthOf(line) * fitted.size;
        lines.push_back({std::string(line), {leftEdge(width), y, width, lineHeight * fitted.size}});
        widest = std::max(widest, width);
        y += lineHeight * fitted.size;
    }
    return {std::move(lines), fitted.size, {leftEdge(widest), top, widest, height}};
}

} // namespace platform
