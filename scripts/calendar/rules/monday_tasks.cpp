/*
 * Closes the books on a Monday. Feuds age in all feds, then the fed whose PPV fell on the Sunday
 * before pays its wages and has its roster reviewed, and in week 1 the month that has ended is
 * archived for every fed. Paying comes before archiving, because the archive reads the wages and
 * head count that paying records.
 */
#include "scripts/calendar/rules/monday_tasks.h"

#include "scripts/calendar/rules/monthly_review.h"
#include "scripts/shell/rules/day_dispatch.h"

#include <algorithm>

namespace belltime {
namespace {

void ageFeuds(Fed& fed) {
    for (Feud& feud : fed.feud) {
        if (feud.active) ++feud.weeks;
    }
}

void coolFeuds(Fed& fed) {
    for (Feud& feud : fed.feud) {
        // An active feud loses a tenth of its buzz but keeps at least 1, so 50 becomes 45 and 1
        // stays 1.
        if (feud.active) feud.buzz = std::max(feud.buzz * 0.9, 1.0);
    }
}

void payMonthlyWages(World& world, NewsQueue& news) {
    const FedId payer = fedWithPayDay(world);
    if (payer == noFed) return;

    Fed& fed = world.fed[payer];
    fed.cash -= fed.monthlyWages;
    // Has to be set before the review, which subtracts this figure in `monthsResult`.
    fed.monthlyWagesPaid = fed.monthlyWages;
    fed.wrestlersPaid = fed.wrestlers;
    coolFeuds(fed);
    reviewFedRoster(world, fed, news);
}

void archiveMonth(Fed& fed, Month month) {
    fed.tvEventProfitMonth[month] = monthsTvProfit(fed);
    fed.ppvProfitMonth[month] = monthsPpvProfit(fed);
    fed.rosterSizeMonth[month] = fed.wrestlersPaid;
    fed.wageBillMonth[month] = fed.monthlyWagesPaid;
    fed.totalProfitMonth[month] = monthsResult(fed);
    fed.totalYearProfit += fed.totalProfitMonth[month];
}

void closeYear(Fed& fed) {
    fed.totalYearProfitPast = fed.totalYearProfit;
    fed.totalYearProfit = 0;
    fed.tvEventProfitMonth = fed.ppvProfitMonth = fed.wageBillMonth = fed.totalProfitMonth = {};
    fed.rosterSizeMonth = {};
}

void archiveMonthlyFinances(World& world) {
    const bool isNewYear = world.month == Month::jan;
    // The date has already moved on, so the month to store is the one before it, and January goes
    // back to December.
    const Month monthEnded = isNewYear ? Month::dec : static_cast<Month>(monthNumber(world.month) - 1);
    for (Fed& fed : world.fed) {
        archiveMonth(fed, monthEnded);
        // December must be stored first, so that its profit is in the year's total when that total
        // is moved to the past year.
        if (isNewYear) closeYear(fed);
    }
}

} // namespace

FedId fedWithPayDay(const Calendar& today) {
    if (today.dayText != Day::mon) return noFed;
    // In week 3 the Sunday before lies in week 2; in week 1 it lies in the last week of the month
    // before.
    const int lastWeek = today.week == 1 ? weeksInMonth : today.week - 1;
    const std::optional<ScheduledEvent> ppv = eventCalendar(Day::sun, lastWeek);
    return ppv ? ppv->fed : noFed;
}

void runMondayTasks(World& world, NewsQueue& news) {
    for (Fed& fed : world.fed) ageFeuds(fed);
    payMonthlyWages(world, news);
    if (world.week == 1) archiveMonthlyFinances(world);
}

} // namespace belltime
