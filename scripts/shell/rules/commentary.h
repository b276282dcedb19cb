#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace belltime {

inline constexpr int commentaryLines = 73;

// The sentence with the names in their places, exactly as given. Lines count from 1; any other number gives nothing.
std::optional<std::string> getCommentary(std::string_view attacker, std::string_view defender, std::string_view move,
                                         int line);

} // namespace belltime
