/*
 * Holds the player's choices while he books one match, then commits them. The wrestlers stay in
 * `picks_` until confirm, whereas time limit, titles and stipulations are written straight into
 * the slot. Each change of wrestler or title ends by withdrawing titles that the singles line-up
 * cannot offer. The two flags for booked title matches span the whole card, so beginPlayerBooking
 * must clear them before its first slot.
 */
#include "scripts/events/rules/match_booking.h"

#include "scripts/events/rules/slot_filling.h"
#include "scripts/shell/rules/steps.h"
#include "scripts/shell/rules/titles.h"

namespace belltime {
namespace {

bool& isTitleMatchBooked(GameState& game, Title title) {
    return title == Title::world ? game.worldTitleMatchBooked : game.icTitleMatchBooked;
}

void flip(bool& flag) {
    flag = !flag;
}

} // namespace

void beginPlayerBooking(GameState& game) {
    game.worldTitleMatchBooked = game.icTitleMatchBooked = false;
}

// The picks start at places 1, 2 and so on, then settle in turn on men who are free. If the man at
// place 1 is already booked, pick 1 passes over place 2, where pick 2 stands, and tries 3. Titles
// left in the slot by an earlier visit are then checked against the new line-up.
MatchBooking::MatchBooking(GameState& game, SegmentKind kind)
    : game_(game), kind_(kind), picks_(game, game.matchType[kind].participants, Place{1}) {
    game.segmentBooking().timeLimit = defaultTimeLimit(game.matchBooking, game.eventType);
    for (int pick = 1; pick <= picks_.count(); ++pick) picks_.settle(pick, picks_.placeOf(pick), isFreeToWrestle);
    withdrawTitlesNotOnOffer();
}

void MatchBooking::stepPicker(int pick, Direction direction) {
    picks_.step(pick, direction, isFreeToWrestle);
    withdrawTitlesNotOnOffer();
}

// A champion among the picks decides the corner; vacancy matters only when none of them holds the
// title.
Corner MatchBooking::cornerOffering(Title title) const {
    for (int pick = 1; pick <= picks_.count(); ++pick) {
        if (holdsTitle(picks_.wrestler(pick), title)) return cornerOf(pick);
    }
    const bool isVacant = championOf(game_.fed[game_.activeFed], title) == nobody;
    return isVacant && !isTitleMatchBooked(game_, title) ? Corner::red : Corner::none;
}

// In a singles match, switching on a title that neither corner can offer is undone at once.
void MatchBooking::toggleTitle(Title title) {
    flip(isAtStake(game_.segmentBooking(), title));
    withdrawTitlesNotOnOffer();
}

void MatchBooking::withdrawTitlesNotOnOffer() {
    // Only confirming a tag match takes a title off its slot: a look at the teams does not.
    if (kind_ != SegmentKind::singles) return;
    for (const Title title : bothTitles) {
        if (cornerOffering(title) == Corner::none) isAtStake(game_.segmentBooking(), title) = false;
    }
}

void MatchBooking::cycleTimeLimit() {
    // Each row leads to the next limit: 30 becomes 45, and 60 becomes `none`. The 10 below is for
    // a value that no row covers.
    constexpr Step<int> nextLimit[] = {{10, 20}, {20, 30}, {30, 45}, {45, 60}, {60, none}};
    int& minutes = game_.segmentBooking().timeLimit;
    minutes = firstAtMost(nextLimit, minutes, 10);
}

void MatchBooking::toggleDisqualifications() {
    flip(game_.segmentBooking().noDQ);
}

void MatchBooking::toggleCountOuts() {
    flip(game_.segmentBooking().noCountOut);
}

void MatchBooking::confirm() {
    fillMatchSlot(game_, game_.matchBooking, kind_, picks_.ids());
    // Keeps a vacant title from being offered again further down the card.
    for (const Title title : bothTitles) {
        if (isAtStake(game_.segmentBooking(), title)) isTitleMatchBooked(game_, title) = true;
    }
    // Comes last, because the lines above still work on the slot being confirmed.
    --game_.matchBooking;
}

} // namespace belltime
