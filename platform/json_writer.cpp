/*
 * Appends JSON to a single string as the calls come in. Values pass through token, which puts a
 * comma before a value if afterValue_ says that another came just before it. Nothing here checks
 * the nesting, so callers must pair each begin with its end and give a key before each member's
 * value.
 */
#include "platform/json_writer.h"

#include "platform/check.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace platform {

JsonWriter& JsonWriter::token(std::string_view text) {
    if (afterValue_) text_ += ',';
    text_ += text;
    afterValue_ = true;
    return *this;
}

JsonWriter& JsonWriter::open(char bracket) {
    token({&bracket, 1});
    // The first element inside a bracket takes no comma.
    afterValue_ = false;
    return *this;
}

JsonWriter& JsonWriter::close(char bracket) {
    // Bypasses token, which would put a comma before the closing bracket.
    text_ += bracket;
    afterValue_ = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    string(name);
    text_ += ':';
    // The key took its own comma through string, but its value must follow the colon directly.
    afterValue_ = false;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    token("\"");
    for (const char character : text) {
        // Where char is signed, bytes of UTF-8 from 0x80 up would be negative and pass for control
        // characters.
        const auto byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            text_ += {'\\', character};
        } else if (character == '\n') {
            text_ += "\\n";
        } else if (byte < 0x20) {
            text_ += {'\\', 'u', '0', '0', hexDigits[byte / 16], hexDigits[byte % 16]};
        } else {
            text_ += character;
        }
    }
    text_ += '"';
    return *this;
}

JsonWriter& JsonWriter::integer(std::int64_t value) {
    // The longest 64-bit integer takes 20 characters, so to_chars cannot run out of room.
    char digits[24];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return token({digits, static_cast<std::size_t>(end - digits)});
}

JsonWriter& JsonWriter::number(double value) {
    check(std::isfinite(value), "a number that is written can be read back");
    // Below 1e15 the cast is exact, and 3.0 is written as 3.
    if (std::abs(value) < 1e15 && value == std::trunc(value)) return integer(static_cast<std::int64_t>(value));

    char digits[32];
    std::snprintf(digits, sizeof digits, "%.15g", value);
    // 17 digits identify any double. 0.1 passes with 15, but 0.1 + 0.2 would read back as 0.3, so
    // it becomes 0.30000000000000004.
    if (std::strtod(digits, nullptr) != value) std::snprintf(digits, sizeof digits, "%.17g", value);
    return token(digits);
}

} // namespace platform
