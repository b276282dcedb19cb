#pragma once

#include "scripts/shell/state/money.h"
#include "scripts/shell/state/one_based.h"
#include "scripts/shell/state/sets.h"

#include <string_view>
#include <vector>

namespace belltime {

struct Venue {
    std::string_view name;
    int capacity = 0;
    Money rent = 0;
    int percentOfGate = 0;
};

enum class SegmentKind { promo = 1, singles, tagTeam };

// The addresses are scene names.
struct MatchType {
    std::string_view name;
    int participants = 0;
    std::string_view playerBookAddress;
    std::string_view totAddress; // the tale of the tape
    std::string_view matchEngineAddress;
};

struct MoveData {
    std::string_view name; // as it reads inside a sentence
    bool block = false;
    bool dodge = false;
    bool reverse = false;
    std::string_view counter = "none";
    bool submission = false;
    int damage = 0;
    int execTime = 0; // seconds
    BodyPart target = BodyPart::noTarget;
    Position attackFinish = Position::standing;
    Position defendFinish = Position::standing;
    OneBased<int, 3> text{{none, none, none}}; // numbers of commentary lines, the real ones first
    int heightDiff = none;                     // how much taller the defender may be
    int weightDiff = none;                     // and how much heavier

    bool canBeCountered() const { return counter != "none"; }
};

// The moves, numbered from 1.
struct MoveTable {
    std::vector<MoveData> rows;

    int size() const { return static_cast<int>(rows.size()); }
    const MoveData& operator[](int number) const {
        platform::check(number >= 1 && number <= size(), "a move number names a move");
        return rows[static_cast<std::size_t>(number - 1)];
    }
};

// The numbers of the moves on offer: moveSet[style][attacker's position][defender's position].
template <class Entry> using ByPosition = OneBased<Entry, 7, Position>;
using MoveSet = OneBased<ByPosition<ByPosition<std::vector<int>>>, 4, Style>;

struct InjuryLevel {
    std::string_view name;
    int recoveryWeeks = 1;

    double recoveryPerWeek() const { return 100.0 / recoveryWeeks; }
};

struct InjuryData {
    OneBased<InjuryLevel, 5> level; // the lightest first
};

// The same in every game, and never saved.
struct StaticTables {
    MoveTable moveData;
    MoveSet moveSet;
    OneBased<InjuryData, 5, BodyPart> injuryData;
    OneBased<Venue, 10> venue;
    OneBased<MatchType, 3, SegmentKind> matchType;
};

} // namespace belltime
