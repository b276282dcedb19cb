/*
 * Describes one fed as plain values: its roster counts, money, champions, monthly figures, recent
 * events and feuds. It holds no list of its wrestlers, only the start and length of its block in
 * the world's fedRankingSlot. The structs compare member by member, so two feds are equal only
 * when their histories and feuds are too.
 */
#pragma once

#include "scripts/shell/state/ids.h"
#include "scripts/shell/state/money.h"
#include "scripts/shell/state/one_based.h"
#include "scripts/shell/state/sets.h"

#include <string>

namespace belltime {

struct EventHistoryEntry {
    double rating = 0;
    // The placeholder of an entry that no event has filled. Fed takes its first topEventDate from
    // here, so the two texts cannot drift apart.
    std::string date = "Wk 0 --- ----";
    Trend trend = Trend::unknown;
    Money profit = 0;
    int attend = 0;
    int capacity = 0;
    double tickets = 0;
    double tvIncome = 0;

    // Compares the doubles exactly, with no tolerance for rounding.
    bool operator==(const EventHistoryEntry&) const = default;
};

struct PpvHistoryEntry {
    double buys = 0; // millions
    std::string date = "--- ----";
    Trend trend = Trend::unknown;
    Money profit = 0;
    int attend = 0;
    int capacity = 0;
    double tickets = 0;
    double ppvPrice = 0;

    bool operator==(const PpvHistoryEntry&) const = default;
};

// A pairing of two wrestlers with its running counts. By default both sides are nobody, stored as
// 999, and the feud is inactive.
struct Feud {
    WrestlerId red = nobody;
    WrestlerId blue = nobody;
    double buzz = 0;
    int weeks = 0;
    int tvSegments = 0;
    int ppvMatches = 0;
    bool active = false;

    bool operator==(const Feud&) const = default;
};

// Twelve figures with a Month as the key, not a bare number.
template <class Figure> using ByMonth = OneBased<Figure, 12, Month>;

struct Fed {
    std::string name;
    std::string shortName;
    int wrestlers = 0; // the length of its block
    FedId index = noFed;

    Money cash = 0;
    Money monthlyWages = 0;
    Money monthlyWagesPaid = 0; // on its last pay day
    int wrestlersPaid = 0;
    Money salaryCap = 50000; // the monthly wages that it may still add

    int mainEventers = 0;
    int midCarders = 0;
    int lowerCarders = 0;
    Tier skillShortage = Tier::none;
    int pendingWrestlers = 0; // signed to join when their contracts end
    int monthHirings = 0;
    int injuredWrestlers = 0;

    WrestlerId currentWorld = nobody;
    WrestlerId currentInter = nobody;
    int totalEventsHeld = 0;
    int totalPPVsHeld = 0;

    ByMonth<Money> tvEventProfitMonth;
    ByMonth<Money> ppvProfitMonth;
    ByMonth<int> rosterSizeMonth;
    ByMonth<Money> wageBillMonth;
    ByMonth<Money> totalProfitMonth;
    Money totalYearProfit = 0;
    Money totalYearProfitPast = 0;

    double topEventRating = 0;
    std::string topEventDate = EventHistoryEntry().date;
    std::string topEventMainEvent = "--- v ---";
    double topPPVBuys = 0;
    std::string topPPVDate = PpvHistoryEntry().date;
    std::string topPPVMainEvent = "--- v ---";

    OneBased<EventHistoryEntry, 5> eventHistory; // newest first
    OneBased<PpvHistoryEntry, 5> ppvHistory;
    // Eight feuds at most. noFeud is 999 and so never a key of this list; test for it before a
    // lookup.
    OneBased<Feud, 8, FeudSlot> feud;
    // A start of 31 with 30 wrestlers covers slots 31 to 60. Slots count from 1, so the default 0
    // is not a usable start.
    int rankingSlotStart = 0; // of its block in `fedRankingSlot`

    bool operator==(const Fed&) const = default;
};

} // namespace belltime
