/*
 * Takes a booked card from its opening slot to its rating. After startCard, each segment goes
 * through openSegment, its engine and closeSegment until isCardOver; then finishCard is called
 * once. The segments share `matchHeat`, which the engine leaves behind, and `eventHeat`, which
 * gathers it as a weighted sum that finishCard turns into an average and then into a buy rate or
 * TV rating.
 */
#include "scripts/events/rules/card_running.h"

#include "scripts/events/rules/slot_filling.h"
#include "scripts/shell/rules/dates.h"
#include "scripts/shell/rules/day_dispatch.h"
#include "scripts/shell/rules/numbers.h"
#include "scripts/shell/rules/rankings.h"

#include <utility>

namespace belltime {
namespace {

// The crowd goes home remembering the end of the show.
constexpr OneBased<int, mainEventSlot> tvSlotWeight{{1, 1, 2, 1, 3, 3, 2, 4}};
// Has to add up to the same 17 as the TV row, since finishCard divides both by it:
// 1+1+1+2+2+3+3+4.
constexpr OneBased<int, mainEventSlot> ppvSlotWeight{{1, 1, 1, 2, 2, 3, 3, 4}};
constexpr double matchHeatDivider = 17; // what either row adds up to

// A buzz of 10 gives 10 * (0.095 * 0.5) = 0.475 before rounding. The history entry starts with
// nothing but its date.
void ratePpv(GameState& game, Fed& fed) {
    game.ppvBuyRate = roundTo2(worthOfBuzz(game.eventHeat, 0.095));
    ++fed.totalPPVsHeld;
    pushPpvHistory(fed, {.date = ppvDate(game.month, game.year)});
}

void rateTvEvent(GameState& game, Fed& fed) {
    game.eventTVRating = roundTo2(worthOfBuzz(game.eventHeat, 0.345));
    ++fed.totalEventsHeld;
    // The trend is worked out before the push, while entry 1 is still the previous event.
    // Afterwards entry 1 is tonight's.
    pushEventHistory(fed, {.rating = game.eventTVRating,
                           .date = weekDate(game.week, game.month, game.year),
                           .trend = calcTrend(game.eventTVRating, fed.eventHistory[1].rating)});

    // A rating that only equals the record leaves the older event in place.
    if (game.eventTVRating > fed.topEventRating) {
        fed.topEventRating = game.eventTVRating;
        fed.topEventDate = fed.eventHistory[1].date;
        fed.topEventMainEvent = game.bookedMatch[mainEventSlot].textMatchLineUp;
    }
}

} // namespace

void startCard(GameState& game, Viewing viewing) {
    game.attendEvent = game.watchFight = viewing == Viewing::attend;
    game.matchRunning = openingSlot;
    game.eventHeat = 0;
}

bool isCardOver(const GameState& game) {
    return game.matchRunning > game.matchesOnCard;
}

// Only a match on a show that is attended starts at `totAddress`; promos and simulated segments go
// straight to the engine. Simulating also turns `watchFight` off again before each segment.
std::string_view openSegment(GameState& game) {
    const BookedSegment& segment = game.segmentRunning();
    if (!game.attendEvent) game.watchFight = false;
    return game.attendEvent && isMatchSlot(game, game.matchRunning) ? segment.totAddress : segment.matchEngineAddress;
}

NewsQueue closeSegment(GameState& game) {
    const auto& weight = game.eventType == EventType::ppv ? ppvSlotWeight : tvSlotWeight;
    // The weight belongs to the slot just played, so it is read before `matchRunning` moves on.
    game.eventHeat += game.matchHeat * weight[game.matchRunning];
    ++game.matchRunning;
    // Leaves the queue empty, so that no news is handed over twice.
    return std::exchange(game.matchNewsTransfer, {});
}

void finishCard(GameState& game) {
    clearMatchBookings(game, game.activeFed);
    // Eight segments at 12 sum to 12 * 17 = 204, which comes back to 12. The rating below needs
    // this average, not the sum.
    game.eventHeat = roundTo2(game.eventHeat / matchHeatDivider);
    if (game.eventType == EventType::ppv) {
        ratePpv(game, game.fed[game.activeFed]);
    } else {
        rateTvEvent(game, game.fed[game.activeFed]);
    }
    calcTop10Heat(game);
}

double worthOfBuzz(double buzz, double rate) {
    return buzz * (rate * (buzz * 5 / 100));
}

Trend calcTrend(double latest, double previous) {
    if (latest == previous) return Trend::level;
    return latest > previous ? Trend::rising : Trend::falling;
}

} // namespace belltime
