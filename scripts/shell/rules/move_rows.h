#pragma once

#include "scripts/shell/rules/moves.h"

#include <initializer_list>

// The short forms in which the move table is written down.
namespace belltime::moveRows {

// What a defender may do about a move. A dodge leaves the attacker where the move would have, and a reversal hands the
// whole move to the other man, but the referee notices neither. So whatever takes a man through the ropes is a `shove`,
// a `dive` or `sure`.
struct Defences {
    bool block = false;
    bool dodge = false;
    bool reverse = false;
    bool counter = false;
};
inline constexpr Defences strike{.block = true, .dodge = true};
inline constexpr Defences grapple{.block = true, .reverse = true};
inline constexpr Defences lift{.block = true, .counter = true};
inline constexpr Defences twist{.reverse = true, .counter = true};
inline constexpr Defences whip{.reverse = true};
inline constexpr Defences leap{.dodge = true};
inline constexpr Defences shove{.block = true};
inline constexpr Defences dive{.counter = true};
inline constexpr Defences sure{};

// Numbers of commentary lines.
struct Lines {
    int first = none;
    int second = none;
    int third = none;
};

// Where a move leaves the two men.
struct Ending {
    Position attacker;
    Position defender;
};

inline constexpr int any = none;

struct Attack {
    Move move;
    std::string_view name;
    Defences defences;
    int damage = 0;
    int seconds = 0;
    BodyPart target;
    Lines lines;
    int poundsHeavier = any; // the most that the defender may be
    int inchesTaller = any;
};

struct ChangeOfPlace {
    Move move;
    std::string_view name;
    int seconds = 0;
    Ending ending;
    Lines lines;
    Defences defences = sure;
    int poundsHeavier = any;
};

void addAttacks(MoveTable& table, Ending ending, std::initializer_list<Attack> attacks);
void addHolds(MoveTable& table, Ending ending, std::initializer_list<Attack> holds);
void addChangesOfPlace(MoveTable& table, std::initializer_list<ChangeOfPlace> changes);

} // namespace belltime::moveRows
