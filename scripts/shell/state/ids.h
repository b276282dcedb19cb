#pragma once

#include <compare>

namespace belltime {

// "None", wherever a wrestler, a feud, a league place or a limit is named. Save files hold it as it stands.
inline constexpr int none = 999;

// A number that cannot be mistaken for a number of another kind.
template <class Kind> class Id {
public:
    constexpr explicit Id(int value) : value_(value) {}

    constexpr explicit operator int() const { return value_; }
    constexpr int value() const { return value_; }
    auto operator<=>(const Id&) const = default;

private:
    int value_;
};

using WrestlerId = Id<struct WrestlerKind>; // his index, for the whole game
using FedId = Id<struct FedKind>;
using Place = Id<struct PlaceKind>; // in a fed's block or that of the free agents, from 1
using FeudSlot = Id<struct FeudKind>;

inline constexpr WrestlerId nobody{none};
inline constexpr FeudSlot noFeud{none};
inline constexpr FedId noFed{none};
inline constexpr FedId freeAgency{4};

inline constexpr FedId zuz{1};
inline constexpr FedId ruv{2};
inline constexpr FedId zaz{3};
inline constexpr FedId allFeds[] = {zuz, ruv, zaz};

} // namespace belltime
