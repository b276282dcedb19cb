/*
 * Brings careers and world records up to date after a match. Wins, losses, draws and streaks are
 * counted for both corners first, because the record checks that follow read the new totals. A
 * singles match is then tested against the singles records, which can make the news and move
 * morale, and everyone in any match is tested for most matches and for age.
 */
#include "scripts/match/rules/match_records.h"

#include "scripts/match/rules/match_result.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/world_records.h"

#include <algorithm>

namespace belltime {
namespace {

// A world record that only a singles match can break, and that makes the news.
struct SinglesRecord {
    // The row to beat, the morale that setting it brings or costs, and the pieces of the news
    // sentence that go around the figure.
    Record row;
    int morale;
    std::string_view beforeFigure;
    std::string_view afterFigure;
    std::string_view name;
};
// clang-format off
constexpr SinglesRecord mostWins{
    Record::mostWins, 1, "With a total of ", " wins", "most singles wins by a wrestler"};
constexpr SinglesRecord mostLosses{
    Record::mostLosses, -1, "With a total of ", " defeats", "most singles losses by a wrestler"};
constexpr SinglesRecord mostWithoutDefeat{
    Record::mostWithoutDefeat, 1, "By taking part in ", " matches without suffering a single defeat",
    "longest undefeated streak"};
constexpr SinglesRecord longestWinStreak{
    Record::longestWinStreak, 1, "By winning ", " matches in a row", "longest win streak"};
constexpr SinglesRecord longestLossStreak{
    Record::longestLossStreak, -1, "By losing ", " matches in a row", "longest losing streak"};
// clang-format on

void shiftMorale(Wrestler& wrestler, int delta) {
    // Held between 0 and the best morale, so a shift at either end is lost rather than saved up.
    wrestler.emotionRecord = std::clamp(wrestler.emotionRecord + delta, 0, bestMorale);
}

void countWin(Wrestler& wrestler) {
    ++wrestler.wins;
    wrestler.lossStreak = 0;
    // The first win of a streak leaves morale alone; the second and each later one raise it by a
    // point.
    if (++wrestler.winStreak >= 2) shiftMorale(wrestler, 1);
}

void countLoss(Wrestler& wrestler) {
    ++wrestler.losses;
    wrestler.winStreak = 0;
    // The mirror of a win: morale falls from the second straight defeat on.
    if (++wrestler.lossStreak >= 2) shiftMorale(wrestler, -1);
}

void countDraw(Wrestler& wrestler) {
    ++wrestler.draws;
    // A draw ends both kinds of streak, yet it does not spoil an undefeated record.
    wrestler.winStreak = wrestler.lossStreak = 0;
}

void countResult(GameState& game, Corner corner) {
    for (const MatchWrestler& member : game.segmentRunning().team(corner)) {
        Wrestler& wrestler = game.wrestler[member.license];
        // The draw is tested first, since then no corner equals the winner and both sides would be
        // counted as losers.
        if (isDraw(game)) {
            countDraw(wrestler);
        } else if (corner == game.matchWinner) {
            countWin(wrestler);
        } else {
            countLoss(wrestler);
        }
    }
}

// The first holder of a record breaks nothing, so he is not in the news.
void checkSinglesRecord(GameState& game, const SinglesRecord& record, Wrestler& wrestler, int figure) {
    const WorldRecord& old = game.worldRecord[record.row];
    // Equalling a record is not enough: with 12 on the books, 12 changes nothing and 13 takes it.
    if (figure <= old.record) return;
    // The month is empty until someone holds the record. The news has to be put together before
    // the row is taken, as it quotes the old holder's date from that same row.
    if (old.month) {
        game.dailyNewsTransfer.push_back(
            concat(record.beforeFigure, figure, record.afterFigure, ", ", wrestler.name, " has broken the record for ",
                   record.name, ", which has stood since Week ", old.week, " of ", *old.month, " ", old.year, "!"));
    }
    takeRecord(game, record.row, wrestler).record = figure;
    // Morale moves for a first holder too, and again each time a man improves on his own record.
    shiftMorale(wrestler, record.morale);
}

void checkUndefeatedRecord(GameState& game, Wrestler& wrestler) {
    // Draws count towards the run: 5 wins and 2 draws without a loss make 7.
    if (wrestler.losses == 0) checkSinglesRecord(game, mostWithoutDefeat, wrestler, wrestler.wins + wrestler.draws);
}

void checkSinglesRecords(GameState& game) {
    Wrestler& winner = game.wrestler[game.segmentRunning().team(winningCorner(game)).front().license];
    Wrestler& loser = game.wrestler[game.segmentRunning().team(losingCorner(game)).front().license];
    if (isDraw(game)) {
        // A draw adds no win or loss and ends the streaks, so only the undefeated run can have
        // grown.
        checkUndefeatedRecord(game, winner);
        checkUndefeatedRecord(game, loser);
        return;
    }
    checkSinglesRecord(game, mostWins, winner, winner.wins);
    checkSinglesRecord(game, mostLosses, loser, loser.losses);
    // The loser needs no such check, as the defeat just counted rules him out.
    checkUndefeatedRecord(game, winner);
    checkSinglesRecord(game, longestWinStreak, winner, winner.winStreak);
    checkSinglesRecord(game, longestLossStreak, loser, loser.lossStreak);
}

void checkMostMatchesRecord(World& world, const Wrestler& wrestler) {
    challengeRecord(world, Record::mostMatches, wrestler, wrestler.matches());
}

Age recordAge(const WorldRecord& row) {
    return {row.recordYears, row.recordMonths, row.recordWeeks};
}

void takeAgeRecord(World& world, Record record, const Wrestler& wrestler, Age age) {
    WorldRecord& row = takeRecord(world, record, wrestler);
    row.recordYears = age.years;
    row.recordMonths = age.months;
    row.recordWeeks = age.weeks;
}

void checkAgeRecords(World& world, const Wrestler& wrestler) {
    const Age age = ageOnDate(wrestler, world);
    // Ages compare by years, then months, then weeks, and an equal age leaves the holder in place.
    // The two tests are independent, so one man may take both rows.
    if (age > recordAge(world.worldRecord[Record::oldest])) takeAgeRecord(world, Record::oldest, wrestler, age);
    if (age < recordAge(world.worldRecord[Record::youngest])) takeAgeRecord(world, Record::youngest, wrestler, age);
}

} // namespace

Age ageOnDate(const Wrestler& wrestler, const Calendar& today) {
    const int months =
        (today.year - wrestler.birthYear) * 12 + monthNumber(today.month) - monthNumber(wrestler.birthMonth);
    // Counting everything in weeks lets a week or month not yet reached borrow from the larger
    // unit. Born in week 3 of March 1970, a man in week 1 of March 2000 is 360 months less 2 weeks
    // old, which comes out as 29 years, 11 months and two weeks short of a full month.
    const int weeks = months * weeksInMonth + today.week - wrestler.birthWeek;
    return {weeks / weeksInMonth / 12, weeks / weeksInMonth % 12, weeks % weeksInMonth};
}

void updateMatchRecords(GameState& game) {
    countResult(game, Corner::red);
    countResult(game, Corner::blue);
    if (wasSingles(game)) checkSinglesRecords(game);
    for (const MatchWrestler& entrant : game.segmentRunning().entrants()) {
        checkMostMatchesRecord(game, game.wrestler[entrant.license]);
        checkAgeRecords(game, game.wrestler[entrant.license]);
    }
}

} // namespace belltime
