#pragma once

#include "scripts/shell/state/world.h"

namespace belltime {

// The values that a save file may give a number, or each number of a list.
struct Range {
    double lowest;
    double highest;
    bool allowsNone = false;

    constexpr Range orNone() const { return {lowest, highest, true}; }
    constexpr bool holds(double value) const {
        return (value >= lowest && value <= highest) || (allowsNone && value == none);
    }
};

// Where the game sets no limit, these lie far beyond any career and far short of an overflow.
namespace range {
inline constexpr Range count{0, 1e6};
inline constexpr Range balance{-1e6, 1e6}; // a count that can drift below zero
inline constexpr Range money{-1e15, 1e15};
inline constexpr Range wage{0, 1e12};
inline constexpr Range price{0, 1e6};
inline constexpr Range audience{0, 100}; // a TV rating, or millions of buys
inline constexpr Range condition{-1e9, 1e9};

inline constexpr Range rating{1, 20};
inline constexpr Range heat{0, 20};
inline constexpr Range morale{0, bestMorale};
inline constexpr Range trend = Range{-1, 1}.orNone();
inline constexpr Range week{1, weeksInMonth};
inline constexpr Range weekOrUnset{0, weeksInMonth};

inline constexpr Range wrestler{1, totalWrestlers};
inline constexpr Range wrestlerOrNobody = wrestler.orNone();
inline constexpr Range fed{1, fedCount};
inline constexpr Range fedOrFreeAgency{1, freeAgency.value()};
inline constexpr Range slot{1, World::Blocks::size()};
} // namespace range

} // namespace belltime
