/*
 * Gives the concrete shapes of the display tree. A picture and a plate are told their box, while a
 * text works out its extent from font, frame and style, so asking for its bounds can set off a
 * layout. Setters go through update, which marks the tree as changed only when the value differs.
 */
#pragma once

#include "platform/node.h"
#include "platform/text_layout.h"

#include <optional>
#include <string>

namespace platform {

// It is given its box, so its file is not opened until it is drawn.
class Picture final : public Shape {
public:
    Picture(std::string file, const Box& box) : file_(std::move(file)), box_(box) {}

    const std::string& file() const { return file_; }
    Colour tint() const { return tint_; }
    void setTint(Colour tint) { update(tint_, tint); }

    Box bounds() const override { return box_; }
    void draw(Canvas& canvas, const Item& item) const override;

private:
    std::string file_;
    Box box_;
    Colour tint_;
};

// A rounded rectangle of one colour.
class Plate final : public Shape {
public:
    Plate(const Box& box, Colour colour, double cornerRadius) : box_(box), colour_(colour), radius_(cornerRadius) {}

    Box bounds() const override { return box_; }
    void draw(Canvas& canvas, const Item& item) const override;

private:
    Box box_;
    Colour colour_;
    double radius_;
};

class Text final : public Shape {
public:
    Text(const Font& font, std::string text, const Box& frame, const TextStyle& style)
        : font_(font), text_(std::move(text)), frame_(frame), style_(style) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // The layout is kept, because colour has no part in where the lines go.
    void setColour(Colour colour) { update(style_.colour, colour); }

    const Box& frame() const { return frame_; }
    const TextStyle& style() const { return style_; }
    const TextLayout& layout() const;

    // The box round the laid-out lines, which may be smaller than frame_ or, with Fit::wrap, reach
    // beyond it.
    Box bounds() const override { return layout().extent; }
    void draw(Canvas& canvas, const Item& item) const override;

private:
    // Held by reference, so the font must outlive the text.
    const Font& font_;
    std::string text_;
    Box frame_;
    TextStyle style_;
    mutable std::optional<TextLayout> layout_; // made when first needed: a pass-through screen never needs it
};

} // namespace platform
