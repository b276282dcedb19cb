/*
 * Writes the calendar's dates as short texts, dateLine being weekDate with the day in front; an
 * unset month is written as 0.
 */
#include "scripts/shell/rules/dates.h"

#include "scripts/shell/rules/text.h"

namespace belltime {

std::string dateLine(const Calendar& today) {
    return concat(today.dayText, " ", weekDate(today.week, today.month, today.year));
}

std::string weekDate(int week, std::optional<Month> month, int year) {
    return concat("Wk ", week, " ", month ? textOf(*month) : "0", " ", year);
}

std::string ppvDate(Month month, int year) {
    return concat(month, " ", year);
}

} // namespace belltime
