#pragma once

#include "scripts/shell/state/ids.h"
#include "scripts/shell/state/words.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace belltime {

// The shortest form, with at most 14 significant digits: 7, 12.5, -25. Never an exponent, and never "-0".
std::string number(double value);

// With exactly so many decimals: 22.50.
std::string fixed(double value, int decimals);

template <class Piece> void appendPiece(std::string& text, const Piece& piece) {
    if constexpr (std::is_convertible_v<const Piece&, std::string_view>) {
        text += std::string_view(piece);
    } else if constexpr (Worded<Piece>) {
        text += textOf(piece);
    } else if constexpr (std::is_floating_point_v<Piece>) {
        text += number(piece);
    } else if constexpr (std::is_same_v<Piece, Place>) {
        text += std::to_string(piece.value());
    } else {
        static_assert(!std::is_same_v<Piece, char> && !std::is_same_v<Piece, bool>, "it would be shown as a number");
        text += std::to_string(piece);
    }
}

// Joins texts, numbers, places and members of closed sets, each as the game writes it.
template <class... Pieces> std::string concat(const Pieces&... pieces) {
    std::string text;
    (appendPiece(text, pieces), ...);
    return text;
}

// A loss has its minus sign after the dollar sign.
template <class Amount> std::string dollars(Amount amount) {
    return concat("$", amount);
}

} // namespace belltime
