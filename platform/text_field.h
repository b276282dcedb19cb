/*
 * Holds a text with its look and its editing state, and draws itself by handing the whole field to
 * the canvas. A back end can replace the text with setText or edit it in place with insert and
 * press. Focus and submission arrive through report, which is private but open to App as a friend,
 * and go on to the handler.
 */
#pragma once

#include "platform/node.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class Keyboard { text, numeric };
enum class EditKey { left, right, home, end, backspace, erase };

// One line of editable text.
class TextField final : public Shape {
public:
    enum class Event { began, ended, submitted };

    static constexpr double textSize = 30;
    static constexpr double padding = 10;

    TextField(const Box& box, Keyboard keyboard) : box_(box), keyboard_(keyboard) {}

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    Colour colour() const { return colour_; }
    void setColour(Colour colour) { update(colour_, colour); }
    Keyboard keyboard() const { return keyboard_; }
    // There is one handler, so setting another replaces it.
    void onEvent(std::function<void(Event)> handler) { handler_ = std::move(handler); }

    // Editing, for back ends that have no text fields of their own. The caret is a byte position.
    bool hasFocus() const { return focused_; }
    std::size_t caret() const { return caret_; }
    void insert(std::string_view typed);
    void press(EditKey key);

    Box bounds() const override { return box_; }
    void draw(Canvas& canvas, const Item& item) const override { canvas.drawField(*this, item.box()); }

private:
    friend class App;

    void report(Event event);
    void eraseBetween(std::size_t from, std::size_t to);

    Box box_;
    Keyboard keyboard_;
    std::string text_;
    Colour colour_{0, 0, 0};
    // From 0 to text_.size(), at the start of a character or the end of the text: after a lone "é"
    // it is 2.
    std::size_t caret_ = 0;
    bool focused_ = false;
    std::function<void(Event)> handler_;
};

} // namespace platform
