/*
 * Lays text out in a box with a font simple enough to work out by hand, then checks the line
 * breaks, the size chosen and the place taken.
 */
#include "platform/text_layout.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Every character is as wide as the text is large.
class SquareFont final : public Font {
    double widthOf(std::string_view line) const override {
        double characters = 0;
        // Steps by whole characters, so a two-byte é counts as one.
        for (std::size_t at = 0; at < line.size(); at = utf8::next(line, at)) ++characters;
        return characters;
    }
};

TEST(TextLayout, BreaksAndShrinksToItsFrame) {
    struct Case {
        std::string_view text;
        Fit fit;
        std::vector<std::string> lines;
        double size;
    };
    // At size 20 the frame holds five characters across. Shrinking ten characters gives 100 / 10 =
    // 10. For four lines the height decides: lines are 1.125 times the size, so size 11 takes 49.5
    // of the 50. "one two" fits at 14, as 7 x 14 = 98. Plain wrap keeps its size even when the
    // lines overrun the height.
    const Case cases[] = {
        {"one two three", Fit::wrap, {"one", "two", "three"}, 20},
        {"a b c d", Fit::wrap, {"a b c", "d"}, 20},
        {"Save\n\n  it", Fit::wrap, {"Save", "", "  it"}, 20},
        {"ééééééé", Fit::wrap, {"ééééé", "éé"}, 20},
        {"", Fit::wrap, {""}, 20},
        {"ten letter", Fit::shrink, {"ten letter"}, 10},
        {"a\nb\nc\nd", Fit::shrink, {"a", "b", "c", "d"}, 11},
        {"one two six", Fit::wrapAndShrink, {"one two", "six"}, 14},
        {"unbrokenxx", Fit::wrapAndShrink, {"unbrokenxx"}, 10},
    };
    for (const Case& c : cases) {
        const TextLayout layout = layOutText(SquareFont(), c.text, {0, 0, 100, 50}, {.size = 20, .fit = c.fit});
        std::vector<std::string> lines;
        for (const TextLine& line : layout.lines) lines.push_back(line.text);
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_EQ(layout.size, c.size) << c.text;
    }
}

TEST(TextLayout, StandsWhereItIsAligned) {
    const auto extent = [](Align align, Anchor anchor) {
        return layOutText(SquareFont(), "ab\nabcd", {10, 10, 100, 100}, {16, {}, align, anchor}).extent;
    };
    // Four characters at 16 make 64, and two lines of 18 make 36. Centred, that starts at 10 +
    // (100 - 64) / 2 = 28 across and 10 + (100 - 36) / 2 = 42 down.
    EXPECT_EQ(extent(Align::left, Anchor::top), (Box{10, 10, 64, 36}));
    EXPECT_EQ(extent(Align::centre, Anchor::middle), (Box{28, 42, 64, 36}));
    EXPECT_EQ(extent(Align::right, Anchor::bottom), (Box{46, 74, 64, 36}));
}

} // namespace
} // namespace platform
