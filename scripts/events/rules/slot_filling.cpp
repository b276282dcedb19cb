/*
 * Writes matches and promos into the slots of the card, and works out what booking needs to know
 * first: how many matches and fit wrestlers are left, and how large a match may be. The counts
 * look from a slot down to the opener, because the card is booked in that order. A match slot must
 * hold its titles before it is filled, since both the entrants' contracts and the header depend on
 * what is at stake.
 */
#include "scripts/events/rules/slot_filling.h"

#include "scripts/match/rules/segment_rating.h"
#include "scripts/shell/rules/day_dispatch.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/titles.h"
#include "scripts/shell/rules/wording.h"

#include <algorithm>

namespace belltime {
namespace {

void giveKind(BookedSegment& segment, const MatchType& type) {
    segment.participants = type.participants;
    segment.totAddress = type.totAddress;
    segment.matchEngineAddress = type.matchEngineAddress;
}

bool hasChampion(const World& world, const BookedSegment& match) {
    const auto entrants = match.entrants();
    return std::any_of(entrants.begin(), entrants.end(), [&](const MatchWrestler& entrant) {
        const Wrestler& wrestler = world.wrestler[entrant.license];
        return wrestler.currentWorld || wrestler.currentInter;
    });
}

// Changes the wrestler as well as building his entry: he is marked as booked, and his contract
// title is raised for each title at stake in the match.
MatchWrestler enterMatch(Wrestler& wrestler, const BookedSegment& match) {
    wrestler.matchBooked = true;
    for (const Title title : bothTitles) {
        if (isAtStake(match, title)) raiseContractTitle(wrestler, title);
    }
    return {wrestler.licenseNo, bookingTactics(wrestler)};
}

} // namespace

bool isMatchSlot(const GameState& game, int slot) {
    return game.bookedMatch[slot].bookedSegmentType == SegmentType::match;
}

int matchesLeft(const GameState& game, int slot) {
    int matches = 0;
    for (; slot >= openingSlot; --slot) {
        if (isMatchSlot(game, slot)) ++matches;
    }
    return matches;
}

// The participants of every match slot are taken off, the slot about to be filled included, so a
// slot that is still empty has to hold 0.
int wrestlersAvailable(const GameState& game) {
    int available = fitWrestlers(game.fed[game.activeFed]);
    for (const int slot : game.bookedMatch.keys()) {
        if (isMatchSlot(game, slot)) available -= game.bookedMatch[slot].participants;
    }
    return available;
}

// With 3 matches left, this one included, a tag match takes 4 wrestlers and the other two take 2
// each, which is 2 * 3 + 2 = 8. With 7 available the answer is therefore 2.
int calcMaxMatchSize(const GameState& game, int slot) {
    return 2 * matchesLeft(game, slot) + 2 <= wrestlersAvailable(game) ? 4 : 2;
}

Tactics bookingTactics(const Wrestler& wrestler) {
    return leansHeel(wrestler) ? Tactics::heel : Tactics::babyface;
}

// The tables are indexed from 1, so slot 3 gets 30 minutes on TV and 45 on a PPV.
int defaultTimeLimit(int slot, EventType type) {
    constexpr OneBased<int, mainEventSlot> onTv{{20, 20, 30, 30, 30, 30, 30, 60}};
    constexpr OneBased<int, mainEventSlot> onPpv{{30, 30, 45, 45, 45, 45, 45, 60}};
    return type == EventType::ppv ? onPpv[slot] : onTv[slot];
}

// The first test that holds names the match, so titles at stake outrank the slot's place: a main
// event for the world title is billed as the title match.
std::string matchHeader(const GameState& game, int slot) {
    const BookedSegment& match = game.bookedMatch[slot];
    const bool isSingles = match.team(Corner::red).size() == 1;
    if (match.worldTitleMatch && match.interTitleMatch) return "WORLD & IC CHAMPIONSHIP MATCH";
    if (match.worldTitleMatch) return "WORLD CHAMPIONSHIP MATCH";
    if (match.interTitleMatch) return "INTERCONTINENTAL CHAMPIONSHIP MATCH";
    if (isSingles && hasChampion(game, match)) return "Non-Title Match";
    if (slot == mainEventSlot) return "Main Event";
    if (slot == openingSlot) return "Opening Match";
    // The count of matches from here down serves as the match's number. With one match and one
    // promo below it, this is "Match 2", as promos are not counted.
    return concat("Match ", matchesLeft(game, slot));
}

void fillMatchSlot(GameState& game, int slot, SegmentKind kind, std::span<const WrestlerId> wrestlers) {
    BookedSegment& match = game.bookedMatch[slot];
    giveKind(match, game.matchType[kind]);

    // The player may have put a title up for a singles match here, and then thought better of it.
    if (kind == SegmentKind::tagTeam) match.worldTitleMatch = match.interTitleMatch = false;

    // Entries are numbered from 1 in the order given. The titles are settled above because
    // enterMatch reads them.
    int entry = 0;
    for (const WrestlerId id : wrestlers) match.matchWrestler[++entry] = enterMatch(game.wrestler[id], match);
    match.textMatchLineUp =
        concat(teamName(game, match.team(Corner::red)), " vs ", teamName(game, match.team(Corner::blue)));
    match.textMatchHeader = matchHeader(game, slot);
}

// The rival does not become an entrant. He goes into the outside attacker's fields, where
// promoReport looks for him.
void fillPromoSlot(GameState& game, int slot, PromoKind kind, MatchWrestler speaker, MatchWrestler rival) {
    BookedSegment& promo = game.bookedMatch[slot];
    giveKind(promo, game.matchType[SegmentKind::promo]);
    promo.promoKind = kind;
    promo.matchWrestler[1] = speaker;
    promo.bookedWinner = Winner::red;
    promo.bookedOutsideAttacker = rival.license;
    promo.outsideTactics = rival.tactics;
    promo.textMatchLineUp = markedName(game.wrestler[speaker.license]);
    promo.textMatchHeader = kind == PromoKind::videoPromo ? "Video Promo" : "In-Ring Promo Spot";
}

} // namespace belltime
