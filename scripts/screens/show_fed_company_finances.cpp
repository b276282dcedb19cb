/*
 * Draws the finances of the active fed: a table with a row for each month and, under it, the
 * totals of this year and the last. The figures are shown as stored, and nothing is added up here.
 * Profits are coloured by `profitCell`, while the roster size and wage bill are passed as plain
 * text.
 */
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/columns.h"
#include "scripts/screens/ui/company.h"
#include "scripts/screens/ui/figure_colours.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

Cell profitCell(Money profit) {
    return {dollars(profit), profitColour(profit)};
}

} // namespace

void scenes::show_fed_company_finances(Page& page) {
    const Fed& fed = page.game.fed[page.game.activeFed];
    companyFrame(page, companyFinances);

    Table months = titledTable(
        page, concat("Monthly Finances ", page.game.year, " (Last Updated: Mon Wk 1 ", page.game.month, ")"),
        {.top = belowCompanyHeader, .rowHeight = 33, .textSize = 24, .headerHeight = 35},
        {{"Month", 100, Align::left, textColourWhite},
         {"TV Events Profit", 230, Align::right},
         {"PPV Event Profit", 240, Align::right},
         {"Roster Size", 180, Align::right},
         {"Wage Bill", 200, Align::right},
         {"Monthly Profit", 230, Align::right}});
    for (const Month month : ByMonth<Money>::keys()) {
        months.addRow({textOf(month), profitCell(fed.tvEventProfitMonth[month]), profitCell(fed.ppvProfitMonth[month]),
                       concat(fed.rosterSizeMonth[month]), dollars(fed.wageBillMonth[month]),
                       profitCell(fed.totalProfitMonth[month])});
    }

    // The label is as wide as the first five columns above, 100 + 230 + 240 + 180 + 200 = 950, so
    // the totals stand under the monthly profit. Change those widths together.
    Table totals(page, {.top = months.bottom() + 5, .rowHeight = 33, .textSize = 24},
                 {labelColumn(950), {"", 230, Align::right}});
    totals.addRow({"Total Profit This Year:", profitCell(fed.totalYearProfit)});
    totals.addRow({"Total Profit Last Year:", profitCell(fed.totalYearProfitPast)});
}

} // namespace belltime
