#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

// The byte at which the character after, or before, the one at `position` starts. Both stop at the text's ends.
std::size_t next(std::string_view text, std::size_t position);
std::size_t previous(std::string_view text, std::size_t position);

// The text without control characters and without any bytes that are not well-formed UTF-8.
std::string printable(std::string_view text);

} // namespace platform::utf8
