/*
 * Words a settled match as a title and five lines: winner, verdict, loser, finish and duration.
 * The two names carry the corner they stood in, and the other lines keep the default of none.
 */
#include "scripts/match/rules/segment_report.h"

#include "scripts/match/rules/match_result.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"

namespace belltime {
namespace {

// Looked up by game.winType, so the lines must stay in the order of Finish.
constexpr OneBased<std::string_view, 6, Finish> finishLines{{
    "by pinfall in",
    "by submission in",
    "due to a disqualification in",
    "by countout in",
    "due to a double countout in",
    "due to the time limit expiring at",
}};

ReportLine sideLine(const GameState& game, Corner corner) {
    return {teamName(game, game.segmentRunning().team(corner)), corner};
}

} // namespace

SegmentReport matchReport(const GameState& game) {
    return {game.segmentRunning().textMatchHeader,
            {sideLine(game, winningCorner(game)),
             {isDraw(game) ? "drew with" : "beat"},
             sideLine(game, losingCorner(game)),
             {std::string(finishLines[game.winType])},
             {concat(game.roundMins, " minutes and ", game.roundSecs, " seconds.")}}};
}

} // namespace belltime
