/*
 * Shows the world records in a table, one row for each kind, with the holder, the value and the
 * date it was set. The labels drive the loop: their keys are the kinds that get a row.
 */
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/columns.h"
#include "scripts/shell/rules/dates.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

// The texts are matched to the Record values by position, so their order must follow that of the
// enum, or a record appears under the wrong label.
constexpr OneBased<std::string_view, 9, Record> labels{{
    "Most Popular\nWrestler Ever:",
    "Most Singles\nWins Ever:",
    "Most Singles\nLosses Ever:",
    "Most Singles Matches\nWithout Defeat:",
    "Longest Singles\nWinning Streak:",
    "Longest Singles\nLosing Streak:",
    "Most Matches:",
    "Oldest Wrestler:",
    "Youngest Wrestler:",
}};

std::string valueOf(Record kind, const WorldRecord& record) {
    // Only the two age records are kept as years, months and weeks, as in "41 yrs 3 months 2
    // weeks"; the others are a single number.
    if (kind != Record::oldest && kind != Record::youngest) return number(record.record);
    return concat(record.recordYears, " yrs ", record.recordMonths, " months ", record.recordWeeks, " weeks");
}

void backToHub(Page& page) {
    // Lists take their first row from pageStart, so it goes back to the start before the hub
    // opens.
    page.game.pageStart = 1;
    page.goTo("game");
}

} // namespace

void scenes::display_records(Page& page) {
    page.background("wrestling_records_bkgnd.jpg");
    page.heading("Records");

    Table table(page, {.top = 82, .rowHeight = 60, .textSize = 24, .fit = Fit::wrapAndShrink},
                {labelColumn(256), valueColumn(350), {"", 310}, labelColumn(126), valueColumn(198)});
    for (const Record kind : labels.keys()) {
        const WorldRecord& record = page.game.worldRecord[kind];
        table.addRow({labels[kind], record.holder, valueOf(kind, record),
                      "Date Set:", weekDate(record.week, record.month, record.year)});
    }
    // Only the label is borrowed from the usual menu button; the action is replaced.
    bottomButtonBar(page, {{page.mainMenu().label, [&page] { backToHub(page); }}});
}

} // namespace belltime
