#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace belltime {

inline constexpr int commentaryLines = 73;

struct Blank {
    std::string_view mark; // as it stands in the line: <attacker>
    std::string_view name;
};

std::string fillIn(std::string_view line, std::initializer_list<Blank> blanks);

// The sentence with the names in their places, exactly as given. Lines count from 1; any other number gives nothing.
std::optional<std::string> getCommentary(std::string_view attacker, std::string_view defender, std::string_view move,
                                         int line);

} // namespace belltime
