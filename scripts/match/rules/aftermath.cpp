/*
 * Carries the outcome of a match through each of its consequences in a fixed order, all on the
 * shared game state. The match news is cleared before anything else, so that nothing from before
 * this match stays in it.
 */
#include "scripts/match/rules/aftermath.h"

#include "scripts/match/rules/injuries.h"
#include "scripts/match/rules/match_history.h"
#include "scripts/match/rules/match_rating.h"
#include "scripts/match/rules/match_records.h"

namespace belltime {
namespace {

void updateTitles(GameState& game, const MatchOutcome& outcome) {
    for (const Title title : bothTitles) {
        const WrestlerId champion = championOf(game.fed[game.activeFed], title);
        // A title is awarded only if it can be won here and the loser held it or it was vacant. A
        // champion who wins simply keeps his, with no new award.
        if (canWinTitle(game, title) && (champion == outcome.loserIndex || champion == nobody)) {
            awardTitle(game, game.activeFed, title, outcome.winnerIndex);
        }
    }
}

} // namespace

void settleMatch(GameState& game, Random& random, const MatchOutcome& outcome) {
    const auto entrants = game.segmentRunning().entrants();
    game.matchNewsTransfer.clear();
    addMatchHistory(game, rateMatch(game, random, outcome));
    for (const MatchWrestler& entrant : entrants) averageWrestlerHeat(game.wrestler[entrant.license]);
    updateMatchRecords(game);
    updateTitles(game, outcome);
    for (const MatchWrestler& entrant : entrants) checkInjuries(game, random, game.wrestler[entrant.license]);
}

} // namespace belltime
