#pragma once

#include "scripts/shell/state/fed.h"
#include "scripts/shell/state/wrestler.h"

#include <optional>
#include <string>

namespace belltime {

inline constexpr int totalWrestlers = 500;
inline constexpr int fedCount = 3;
inline constexpr int rosterLimit = 40;
inline constexpr int weeksInMonth = 4;

enum class Record {
    mostPopular = 1,
    mostWins,
    mostLosses,
    mostWithoutDefeat,
    longestWinStreak,
    longestLossStreak,
    mostMatches,
    oldest,
    youngest,
};

// The two records of age hold years, months and weeks; the others hold `record`.
struct WorldRecord {
    std::string holder = "Vacant";
    int week = 0;
    std::optional<Month> month;
    int year = 0;
    double record = 0;
    int recordYears = 0;
    int recordMonths = 0;
    int recordWeeks = 0;

    bool operator==(const WorldRecord&) const = default;
};

// Only saved.
struct Player {
    std::string fedName = "-";
    std::string fedShortName = "-";

    bool operator==(const Player&) const = default;
};

struct Calendar {
    Day dayText = Day::mon;
    int week = 1;
    Month month = Month::jan;
    int year = 2021;

    bool operator==(const Calendar&) const = default;
};

// All that a save file holds and a load replaces. Most of a megabyte, so it does not belong on the stack.
struct World : Calendar {
    using Blocks = OneBased<WrestlerId, fedCount * rosterLimit + totalWrestlers>;
    using League = OneBased<WrestlerId, totalWrestlers>;

    OneBased<Wrestler, totalWrestlers, WrestlerId> wrestler;
    OneBased<Fed, fedCount, FedId> fed;

    // One block of slots for each fed and then one for the free agents, each filled from its start without gaps.
    Blocks fedRankingSlot = Blocks::filledWith(nobody);
    int freeAgentsRankingSlotStart = fedCount * rosterLimit + 1;
    int freeAgentsWrestlers = 0;

    League rankingSlot = League::filledWith(nobody); // the league table, up to the first `nobody`
    OneBased<WorldRecord, 9, Record> worldRecord;

    Player player;
    FedId playerFed = noFed;
    double commentarySpeed = 2; // seconds a line

    bool operator==(const World&) const = default;
};

} // namespace belltime
