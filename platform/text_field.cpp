/*
 * Edits a text around a caret that counts bytes. Text that is set or typed first passes through
 * utf8::printable, and the keys step by whole characters, so the caret stays on a character
 * boundary.
 */
#include "platform/text_field.h"

#include "platform/utf8.h"

namespace platform {

void TextField::setText(std::string_view text) {
    update(text_, utf8::printable(text));
    update(caret_, text_.size());
}

void TextField::insert(std::string_view typed) {
    const std::string characters = utf8::printable(typed);
    // Changed without update, since moving the caret below marks the change; if no character was
    // kept, neither differs.
    text_.insert(caret_, characters);
    update(caret_, caret_ + characters.size());
}

void TextField::press(EditKey key) {
    switch (key) {
    case EditKey::left: return update(caret_, utf8::previous(text_, caret_));
    case EditKey::right: return update(caret_, utf8::next(text_, caret_));
    case EditKey::home: return update(caret_, std::size_t{0});
    case EditKey::end: return update(caret_, text_.size());
    case EditKey::backspace: return eraseBetween(utf8::previous(text_, caret_), caret_);
    case EditKey::erase: return eraseBetween(caret_, utf8::next(text_, caret_));
    }
}

void TextField::eraseBetween(std::size_t from, std::size_t to) {
    text_.erase(from, to - from);
    caret_ = from;
    markChanged();
}

void TextField::report(Event event) {
    // Only began leaves the field focused: submitted clears the focus just as ended does.
    update(focused_, event == Event::began);
    update(caret_, text_.size());
    if (handler_) handler_(event);
}

} // namespace platform
