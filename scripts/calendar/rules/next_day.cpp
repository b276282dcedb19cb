/*
 * Moves the calendar to the next show day before anything else, since the Monday tasks and the
 * wrestler pass both act on the new date.
 */
#include "scripts/calendar/rules/next_day.h"

#include "scripts/calendar/rules/monday_tasks.h"

#include <utility>

namespace belltime {
namespace {

Day showDayAfter(Day day) {
    if (day == Day::mon) return Day::thu;
    if (day == Day::thu) return Day::sat;
    return day == Day::sat ? Day::sun : Day::mon;
}

} // namespace

void advanceDate(Calendar& today) {
    today.dayText = showDayAfter(today.dayText);
    if (today.dayText != Day::mon) return;

    // Weeks count from 1, so week 3 becomes 4 and week 4 becomes 1, which starts a new month.
    today.week = today.week % weeksInMonth + 1;
    if (today.week != 1) return;

    today.month = today.month == Month::dec ? Month::jan : static_cast<Month>(monthNumber(today.month) + 1);
    if (today.month == Month::jan) ++today.year;
}

NewsQueue runDailyUpdate(GameState& game, Random& random, const Reseed& reseed) {
    advanceDate(game);
    // Taking the queue also empties it, so no item is given again the next day.
    NewsQueue news = std::exchange(game.dailyNewsTransfer, {});
    if (game.dayText == Day::mon) runMondayTasks(game, news);
    dailyWrestlerPass(game, random, news, reseed);
    return news;
}

} // namespace belltime
