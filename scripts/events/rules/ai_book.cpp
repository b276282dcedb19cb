/*
 * Books the whole card for a computer fed, from the top slot down, so that the later slots get
 * first call on the wrestlers who are free. Singles and promos draw at random from a window of
 * places in the fed's block; tag teams scan the block in order. Both start with strict wishes and
 * ease them step by step, down to taking anyone, so that a slot is filled even from a short or
 * unfit roster. The block must hold at least one wrestler.
 */
#include "scripts/events/rules/ai_book.h"

#include "scripts/events/rules/picks.h"
#include "scripts/events/rules/slot_filling.h"
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/titles.h"

#include <algorithm>
#include <cstdlib>

namespace belltime {
namespace {

// The places of the block that a slot draws on first.
struct Window {
    int first = 1;
    int last = rosterLimit;
};

constexpr Window wholeBlock;
// Slots count from the opener, so the first two entries reach down to the end of the roster and
// the last keeps the main event to places 1 to 6.
constexpr OneBased<Window, mainEventSlot> matchWindow{
    {{{10, rosterLimit}, {10, rosterLimit}, {10, 20}, {3, 15}, {3, 15}, {1, 10}, {1, 10}, {1, 6}}}};

constexpr Window speakerWindow(int slot) {
    if (slot == 7) return {1, 6};
    return {1, slot == 4 ? 10 : 15};
}

// Both ends are cut, so the window stays in order: with 12 wrestlers {10, 20} becomes {10, 12},
// and with 7 it becomes {7, 7}, the last place.
Window cutToBlock(const GameState& game, Window window) {
    const int length = game.fed[game.activeFed].wrestlers;
    return {std::min(window.first, length), std::min(window.last, length)};
}

// Draws one wrestler from the block, on terms that get easier until somebody meets them.
class Draw {
public:
    Draw(const GameState& game, Random& random) : game_(game), random_(random) {}

    Draw& tryUpTo(int draws, Window window, const Suits& suits) {
        // Does nothing once somebody is drawn, which is what lets calls be chained from the
        // strictest wish to the loosest.
        for (; draws > 0 && drawn_ == nobody; --draws) drawOnce(window, suits);
        return *this;
    }

    // For as long as it takes, if anybody in the block suits.
    Draw& keepTrying(const Suits& suits) {
        const auto block = blockOf(game_, game_.activeFed);
        // Without this check the loop below would never end when nobody in the block suits.
        if (std::any_of(block.begin(), block.end(), [&](WrestlerId id) { return suits(game_.wrestler[id]); })) {
            while (drawn_ == nobody) drawOnce(wholeBlock, suits);
        }
        return *this;
    }

    WrestlerId orAnyone() { return keepTrying(isAnyone).drawn_; }

private:
    void drawOnce(Window window, const Suits& suits) {
        const Window places = cutToBlock(game_, window);
        const WrestlerId id = wrestlerAt(game_, game_.activeFed, Place{random_.between(places.first, places.last)});
        // An unsuitable wrestler still uses up a draw, and the same one can come up again.
        if (suits(game_.wrestler[id])) drawn_ = id;
    }

    const GameState& game_;
    Random& random_;
    WrestlerId drawn_ = nobody;
};

WrestlerId drawRedCorner(const GameState& game, Random& random, int slot) {
    return Draw(game, random)
        .tryUpTo(60, matchWindow[slot], isFreeToWrestle)
        .keepTrying(isFreeToWrestle)
        .keepTrying(isFit)
        .orAnyone();
}

// At best a face meets a heel of like strength. At worst somebody wrestles twice.
WrestlerId drawBlueCorner(const GameState& game, Random& random, int slot, const Wrestler& red) {
    // Opponents are told apart by address, so `red` must be the entry in `game.wrestler` and not a
    // copy.
    const auto isFitOpponent = [&](const Wrestler& blue) { return &blue != &red && isFit(blue); };
    const auto isFreeOpponent = [&](const Wrestler& blue) { return &blue != &red && isFreeToWrestle(blue); };
    const auto isNaturalEnemy = [&](const Wrestler& blue) {
        // Opposite signs of like size nearly cancel: 6 and -5 sum to 1 and match, 6 and 4 sum to
        // 10 and do not. Two wrestlers near zero, such as 1 and 2, pass as well.
        return isFreeOpponent(blue) && std::abs(red.faceIndex + blue.faceIndex) <= 3;
    };
    return Draw(game, random)
        .tryUpTo(70, matchWindow[slot], isNaturalEnemy)
        .tryUpTo(30, wholeBlock, isFreeOpponent)
        .keepTrying(isFitOpponent)
        .orAnyone();
}

// A belt that is there to be won always goes up on a PPV, and now and then on TV.
void stakeTitles(GameState& game, Random& random, int slot, const Wrestler& red, const Wrestler& blue) {
    BookedSegment& match = game.bookedMatch[slot];
    const bool isPpv = game.eventType == EventType::ppv;
    const auto isInRing = [&](Title title) { return holdsTitle(red, title) || holdsTitle(blue, title); };
    // A vacant belt can be won in one slot alone, the main event for the world title and slot 5
    // for the other. A belt whose holder is in the ring can be at stake in any slot.
    const auto isToBeWon = [&](Title title, int slotWhenVacant) {
        return isInRing(title) || (slot == slotWhenVacant && championOf(game.fed[game.activeFed], title) == nobody);
    };
    // On TV this is one chance in seven.
    const auto goesUp = [&] { return isPpv || random.between(0, 6) == 1; };

    // Cleared first, since the branches below set one flag, both or neither.
    match.worldTitleMatch = match.interTitleMatch = false;
    if (isInRing(Title::world) && isInRing(Title::intercontinental)) {
        // 0 stakes both belts, 1 the world title and 2 the intercontinental. TV can also roll 3,
        // which stakes neither, so on a PPV at least one goes up.
        const int die = random.between(0, isPpv ? 2 : 3);
        match.worldTitleMatch = die == 0 || die == 1;
        match.interTitleMatch = die == 0 || die == 2;
    } else if (isToBeWon(Title::world, mainEventSlot)) {
        // This branch wins even if the intercontinental champion is in the ring: when he wrestles
        // for a vacant world title, his own belt is not considered.
        match.worldTitleMatch = goesUp();
    } else if (isToBeWon(Title::intercontinental, 5)) {
        match.interTitleMatch = goesUp();
    }
}

void setStipulations(GameState& game, Random& random, int slot) {
    BookedSegment& match = game.bookedMatch[slot];
    // One die settles both rules: 2 lifts disqualification, 4 the count-out and 7 both. With 8
    // faces on a PPV and 16 on TV, a PPV match is twice as likely to get any of them.
    const int die = random.between(1, game.eventType == EventType::ppv ? 8 : 16);
    match.noDQ = die == 7 || die == 2;
    match.noCountOut = die == 7 || die == 4;
    match.timeLimit = defaultTimeLimit(slot, game.eventType);
}

// 1 for a clear face, -1 for a clear heel, and 0 for those between, who go with anybody.
int sideOf(const Wrestler& wrestler) {
    // So 3 is a face, -3 a heel, and 2 or -2 still between.
    if (std::abs(wrestler.faceIndex) <= 2) return 0;
    return wrestler.faceIndex > 0 ? 1 : -1;
}

// Partners are not of opposite sides, and the two team leaders are not of the same one.
bool fitsTeams(const Picks& picks, int pick, const Wrestler& wrestler) {
    if (pick == 1) return true;
    // The product of two sides is -1 when they are opposed, 1 when they are alike and 0 when
    // either is between. Pick 3 leads the second team and is held against pick 1; picks 2 and 4
    // are held against the partner just before them. Earlier picks must therefore be settled
    // first.
    if (pick == 3) return sideOf(wrestler) * sideOf(picks.wrestler(1)) <= 0;
    return sideOf(wrestler) * sideOf(picks.wrestler(pick - 1)) >= 0;
}

void settleTagPick(Picks& picks, int pick, int blockLength) {
    // A pick may stand beyond the end of a short block, and then the scan starts at place 1.
    const Place start = picks.placeOf(pick).value() > blockLength ? Place{1} : picks.placeOf(pick);
    const auto isIdeal = [&](const Wrestler& wrestler) {
        return isFreeToWrestle(wrestler) && fitsTeams(picks, pick, wrestler);
    };
    if (picks.settle(pick, start, isIdeal)) return;

    // The scan has gone round the block and further by the time that it stops caring about sides.
    constexpr int placesLookedAt = 41;
    static_assert(rosterLimit <= placesLookedAt);
    // Starting from place 5 in a block of 20, (4 + 41) % 20 + 1 = 6, so the looser scans begin at
    // place 6.
    const Place resumeAt{(start.value() - 1 + placesLookedAt) % blockLength + 1};
    // Sides no longer count here. First comes anyone free, then anyone fit even if already booked,
    // and at last anyone at all.
    for (const auto suits : {isFreeToWrestle, isFit, isAnyone}) {
        if (picks.settle(pick, resumeAt, suits)) return;
    }
}

} // namespace

void aiBookSingles(GameState& game, Random& random, int slot) {
    const WrestlerId red = drawRedCorner(game, random, slot);
    // Red has to be drawn first, because blue is chosen to suit him.
    const WrestlerId blue = drawBlueCorner(game, random, slot, game.wrestler[red]);
    stakeTitles(game, random, slot, game.wrestler[red], game.wrestler[blue]);
    setStipulations(game, random, slot);
    fillMatchSlot(game, slot, SegmentKind::singles, std::array{red, blue});
}

void aiBookTag(GameState& game, Random& random, int slot) {
    Picks picks(game, game.matchType[SegmentKind::tagTeam].participants,
                Place{cutToBlock(game, matchWindow[slot]).first});
    // Picks go in ascending order, as `fitsTeams` reads the ones already settled.
    for (int pick = 1; pick <= picks.count(); ++pick) settleTagPick(picks, pick, game.fed[game.activeFed].wrestlers);
    setStipulations(game, random, slot);
    fillMatchSlot(game, slot, SegmentKind::tagTeam, picks.ids());
}

void aiBookPromo(GameState& game, Random& random, int slot) {
    const PromoKind kind = random.between(0, 1) == 0 ? PromoKind::videoPromo : PromoKind::inRingSpeech;
    // A speaker need only be fit, not free to wrestle, so he may also have a match on the card.
    const WrestlerId speaker = Draw(game, random).tryUpTo(60, speakerWindow(slot), isFit).keepTrying(isFit).orAnyone();
    fillPromoSlot(game, slot, kind, {speaker, bookingTactics(game.wrestler[speaker])});
}

void bookComputerCard(GameState& game, Random& random) {
    for (int slot = game.matchesOnCard; slot >= openingSlot; --slot) {
        if (!isMatchSlot(game, slot)) {
            aiBookPromo(game, random, slot);
        } else if (calcMaxMatchSize(game, slot) == 4 && random.between(1, 5) == 3) {
            // Reached when four wrestlers can still be spared, and then one time in five;
            // otherwise the slot gets a singles match.
            aiBookTag(game, random, slot);
        } else {
            aiBookSingles(game, random, slot);
        }
    }
}

} // namespace belltime
