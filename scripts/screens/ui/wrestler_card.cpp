/*
 * Draws the body of a wrestler's profile: background, header, a table of abilities and a table of
 * his recent matches. The wrestler is the one in statsIndex, so a screen must have set that before
 * it comes here. The two tables are stacked, the second taking its top from the bottom of the
 * first.
 */
#include "scripts/screens/ui/wrestler_card.h"

#include "scripts/screens/ui/columns.h"
#include "scripts/shell/rules/dates.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

Table abilitiesTable(const Page& page, const Wrestler& wrestler) {
    // A rival is named only while a feud is on; a rival without a feud, or a feud without a rival,
    // shows "-". The test also comes before the lookup, so nobody is never used as an index here.
    const std::string rival =
        wrestler.rival == nobody || wrestler.currentFeud == noFeud ? "-" : page.game.wrestler[wrestler.rival].name;
    Table table(page, {.top = profileBody.y, .rowHeight = 33, .textSize = 24},
                {labelColumn(240), valueColumn(200), labelColumn(190), valueColumn(330)});
    table.addRow({"Charisma:", concat(wrestler.charisma), "Stamina:", concat(wrestler.stamina)});
    table.addRow({"Determination:", concat(wrestler.determination), "Strength:", concat(wrestler.strength)});
    table.addRow(
        {"Fan Buzz:", concat(wrestler.faceHeel, ": ", wrestler.heat), "Work Rate:", concat(wrestler.workRate)});
    table.addRow({"Skill:", concat(wrestler.skill), "Rival:", rival});
    table.addRow({"Speed:", concat(wrestler.speed), "Morale:", moraleWord(wrestler.emotionOverall)});
    table.addGap(8);
    table.addRow({"Win Streak:", concat(wrestler.winStreak), "Loss Streak:", concat(wrestler.lossStreak)});
    table.addRow({"World Titles Held:", concat(wrestler.worldsHeld), "IC Titles Held:", concat(wrestler.intersHeld)});
    return table;
}

void addLastMatches(const Page& page, const Wrestler& wrestler, double top) {
    Table table = titledTable(
        page, "Record (Last 5 Matches)",
        {.top = top, .rowHeight = 40, .textSize = 22, .headerHeight = 32, .fit = Fit::wrapAndShrink},
        {{"Date", 166}, {"", 70}, {"Opponent", 352}, {"By", 164}, {"Fan Buzz", 104}, {"Event", 114}, {"Note", 278}});
    // Each match gives seven cells, one for each heading above, in the same order. An entry whose
    // month is unset still gets a row, as weekDate can write a date without one.
    for (const MatchHistoryEntry& match : wrestler.history) {
        table.addRow({weekDate(match.week, match.month, match.year), textOf(match.winLoss), match.opponent,
                      textOf(match.resultType), number(match.heat), match.event, match.note});
    }
}

} // namespace

void wrestlerCard(const Page& page, RankedIn list) {
    const Wrestler& wrestler = page.game.wrestler[page.game.statsIndex];
    page.background("wrestling_stats_bkgnd.jpg");
    profileHeader(page, list);
    // The abilities table is built while this argument is worked out, so a row or gap added to it
    // moves the match table down without any change here.
    addLastMatches(page, wrestler, abilitiesTable(page, wrestler).bottom());
}

} // namespace belltime
