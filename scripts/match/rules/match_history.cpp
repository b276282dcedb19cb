/*
 * Writes a history entry for each man in the match just ended, and works out a wrestler's heat
 * from such entries. The winners' side is written before the losers', and each member takes his
 * side's heat along with a note on the titles or his partner. The notes look up the current
 * champions, so they come out right only while the belts are still where they were at the bell.
 */
#include "scripts/match/rules/match_history.h"

#include "scripts/match/rules/match_result.h"
#include "scripts/shell/rules/numbers.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"

namespace belltime {
namespace {

std::string_view singlesNote(const GameState& game, WrestlerId self, WrestlerId opponent) {
    const BookedSegment& segment = game.segmentRunning();
    if (segment.worldTitleMatch && segment.interTitleMatch) return "World & IC Title";

    // The first title at stake settles the note. A vacant one counts as a challenge for both men,
    // and a champion who is in neither corner leaves only a dash.
    for (const Title title : bothTitles) {
        if (!isAtStake(segment, title)) continue;
        const WrestlerId champion = championOf(game.fed[game.activeFed], title);
        if (champion == self) return title == Title::world ? "World Title Defence" : "IC Title Defence";
        if (champion != opponent && champion != nobody) return "-";
        return title == Title::world ? "World Title Challenge" : "IC Title Challenge";
    }
    const bool hasChampion = !titleMarks(game.wrestler[self]).empty() || !titleMarks(game.wrestler[opponent]).empty();
    return hasChampion ? "Non-Title Match" : "-";
}

std::string tagNote(const GameState& game, WrestlerId self, std::span<const MatchWrestler> team) {
    const WrestlerId partner = team.front().license == self ? team.back().license : team.front().license;
    return concat("Tag w/ ", game.wrestler[partner].name);
}

void addTeamHistory(GameState& game, Corner corner, Corner otherCorner, WinLoss result, double heat) {
    const auto team = game.segmentRunning().team(corner);
    const auto opponents = game.segmentRunning().team(otherCorner);
    for (const MatchWrestler& member : team) {
        // A draw overrides the result passed in, but red still takes the winner's heat.
        game.wrestler[member.license].history.pushFront({
            .opponent = teamName(game, opponents),
            .winLoss = isDraw(game) ? WinLoss::draw : result,
            .resultType = game.winType,
            .note = wasSingles(game) ? std::string(singlesNote(game, member.license, opponents.front().license))
                                     : tagNote(game, member.license, team),
            .week = game.week,
            .month = game.month,
            .year = game.year,
            .heat = heat,
            .event = eventLabel(game),
        });
    }
}

} // namespace

void addMatchHistory(GameState& game, const MatchRating& rating) {
    addTeamHistory(game, winningCorner(game), losingCorner(game), WinLoss::win, rating.winnerHeat);
    addTeamHistory(game, losingCorner(game), winningCorner(game), WinLoss::loss, rating.loserHeat);
}

void averageWrestlerHeat(Wrestler& wrestler) {
    double total = 0;
    int matches = 0;
    for (const MatchHistoryEntry& entry : wrestler.history) {
        // Unfilled slots must not count as matches: heats of 80 and 70 beside an empty slot
        // average 75, not 50.
        if (!entry.isFilled()) continue;
        total += entry.heat;
        ++matches;
    }
    wrestler.heat = roundTo2(total / matches);
}

} // namespace belltime
