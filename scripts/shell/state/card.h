#pragma once

#include "scripts/shell/state/ids.h"
#include "scripts/shell/state/one_based.h"
#include "scripts/shell/state/sets.h"

#include <span>
#include <string>
#include <string_view>

namespace belltime {

inline constexpr int openingSlot = 1;
inline constexpr int mainEventSlot = 8;

enum class SegmentType { none, match, promo };
enum class Tactics { none, babyface, heel };
enum class Winner { red, blue, draw, outside }; // of a promo: red is the speaker, outside his rival
enum class RunIn { none, attack, distract };

// A promo is booked as one of the first two. When it runs, an in-ring speech becomes one of the others.
enum class PromoKind {
    videoPromo,
    inRingSpeech,
    selfPromotingSpeech,
    callsOutAndIsAttacked,
    callsOutAndAttacks,
    callsOutAndPraises,
    babyfacePromoOnRival,
    heelPromoOnRival,
    respectPromoOnRival,
};

struct MatchWrestler {
    WrestlerId license = nobody;
    Tactics tactics = Tactics::none;
};

// One slot of the card.
struct BookedSegment {
    SegmentType bookedSegmentType = SegmentType::none;
    int participants = 0;
    OneBased<MatchWrestler, 4> matchWrestler; // the red corner and then the blue; for a promo, the speaker

    Tactics outsideTactics = Tactics::none; // of the speaker's rival
    Winner bookedWinner = Winner::draw;
    Finish bookedWinType = Finish::none;
    WrestlerId bookedOutsideAttacker = nobody; // who may interfere; for a promo, the speaker's rival
    Corner bookedAttackTarget = Corner::none;
    RunIn bookedRunInType = RunIn::none;
    PromoKind promoKind = PromoKind::videoPromo;

    bool worldTitleMatch = false;
    bool interTitleMatch = false;
    bool noCountOut = false;
    bool noDQ = false;

    std::string textMatchHeader = "-";
    std::string textMatchLineUp = "-";
    std::string textMatchResult = "-";
    std::string textMatchResultExtra = "-";
    std::string textMatchOutcome = "-";

    int timeLimit = 30; // minutes, or `none`
    std::string_view totAddress = "-";
    std::string_view matchEngineAddress = "-";

    // Entries beyond `participants` may be left over from an earlier visit to a booking screen.
    std::span<const MatchWrestler> entrants() const { return matchWrestler.slice(1, participants); }

    // One side of a match. A singles match is a match whose teams have one member.
    std::span<const MatchWrestler> team(Corner corner) const {
        const int size = participants / 2;
        return matchWrestler.slice(corner == Corner::red ? 1 : 1 + size, size);
    }
};

} // namespace belltime
