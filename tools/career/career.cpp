/*
 * Plays whole careers without screens, calling the game's rules in the order that a day needs.
 * Each day the player's fed is managed if asked for, then the event of the day is held if there is
 * one, and the daily update closes the day. Everything random draws on the one generator that the
 * Career owns.
 */
#include "tools/career/career.h"

#include "scripts/calendar/rules/next_day.h"
#include "scripts/events/rules/ai_book.h"
#include "scripts/events/rules/card_running.h"
#include "scripts/events/rules/pricing.h"
#include "scripts/events/rules/promo.h"
#include "scripts/events/rules/settlement.h"
#include "scripts/events/rules/slot_filling.h"
#include "scripts/match/rules/match.h"
#include "scripts/shell/rules/day_dispatch.h"
#include "scripts/shell/rules/rankings.h"
#include "scripts/shell/rules/tables.h"
#include "scripts/shell/rules/world_generation.h"
#include "tools/career/manager.h"

namespace belltime {
namespace {

void runCard(GameState& game, Random& random) {
    startCard(game, Viewing::simulate);
    while (!isCardOver(game)) {
        openSegment(game);
        // Every slot is opened and closed alike; only what happens in between depends on its kind.
        if (isMatchSlot(game, game.matchRunning)) {
            simulateMatch(game, random);
        } else {
            runPromo(game, random);
        }
        closeSegment(game);
    }
    finishCard(game);
}

// Each step builds on the last: the card is booked before it is run, and the money and rankings
// are settled once it is over.
void holdEvent(GameState& game, Random& random) {
    pickComputerVenueAndPrices(game);
    bookComputerCard(game, random);
    runCard(game, random);
    settleEventFinances(game);
    calcFedRankings(game, game.activeFed);
}

} // namespace

Career::Career(std::uint64_t seed, FedId playerFed, Management management) : random_(seed), management_(management) {
    defineStaticTables(*game_);
    generateWorld(*game_, random_);
    game_->playerFed = playerFed;
}

void Career::playDay() {
    if (management_ == Management::diligent) manageFed(*game_);
    if (startTodaysEvent(*game_)) holdEvent(*game_, random_);
    runDailyUpdate(*game_, random_);
}

// Goes on from the current day, so playing 1 year and then 28 leaves the career 29 years old.
void Career::playYears(int years) {
    for (int day = 0; day < years * showDaysInYear; ++day) playDay();
}

} // namespace belltime
