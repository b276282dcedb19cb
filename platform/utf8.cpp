/*
 * Steps through UTF-8 text and filters it. A character is taken to be one byte with all the
 * continuation bytes that follow it, so printable keeps or drops a malformed sequence as a whole.
 */
#include "platform/utf8.h"

#include <bit>

namespace platform::utf8 {
namespace {

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

bool isPrintable(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1) return lead >= 0x20 && lead < 0x7F;
    if (character.size() > 4 || static_cast<std::size_t>(std::countl_one(lead)) != character.size()) return false;

    // Masks off the bits that give the length. For "é", bytes C3 A9, the lead leaves 3, and 3 * 64
    // + 0x29 makes 0xE9.
    char32_t code = lead & (0x7FU >> character.size());
    for (const char byte : character.substr(1)) code = (code << 6U) | (static_cast<unsigned char>(byte) & 0x3FU);

    // Indexed by length in bytes. A code below its entry was written with more bytes than it
    // needs, except that two bytes start at 0xA0 rather than 0x80, to leave out the control
    // characters from 0x80 to 0x9F.
    constexpr char32_t lowestOfLength[] = {0, 0, 0xA0, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= lowestOfLength[character.size()] && code <= 0x10FFFF && !isSurrogate;
}

} // namespace

std::size_t next(std::string_view text, std::size_t position) {
    if (position < text.size()) ++position;
    while (position < text.size() && continuesCharacter(text[position])) ++position;
    return position;
}

std::size_t previous(std::string_view text, std::size_t position) {
    if (position > 0) --position;
    while (position > 0 && continuesCharacter(text[position])) --position;
    return position;
}

std::string printable(std::string_view text) {
    std::string kept;
    for (std::size_t start = 0; start < text.size(); start = next(text, start)) {
        const std::string_view character = text.substr(start, next(text, start) - start);
        if (isPrintable(character)) kept += character;
    }
    return kept;
}

} // namespace platform::utf8
