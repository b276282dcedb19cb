/*
 * Lists the holder of each title, fed by fed, with a gap after each fed's rows. A row with a
 * champion shows his buzz and a button to his figures.
 */
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/columns.h"
#include "scripts/screens/ui/ten_row_page.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/titles.h"

namespace belltime {
namespace {

// Columns count from zero: label 0, name 1, buzz 2, button 3.
constexpr std::size_t statsColumn = 3;

void addTitleRow(Page& page, Table& table, const Fed& fed, Title title) {
    const std::string label = concat(fed.shortName, title == Title::world ? " World" : " IC", " Champion:");
    const WrestlerId id = championOf(fed, title);
    // A vacant title must leave here: `nobody` is no wrestler to look up, and there are no figures
    // for a button to open.
    if (id == nobody) {
        table.addRow({label, "Vacant", "-"});
        return;
    }
    const Wrestler& champion = page.game.wrestler[id];
    table.addRow({label, champion.name, number(champion.heat)})
        .button(statsColumn, statsCommand(page, id, "show_stats"));
}

} // namespace

void scenes::display_champions(Page& page) {
    page.background("wrestling_rankings_bkgnd.jpg");
    Table table(page, {.top = 30, .rowHeight = 78, .textSize = 32, .headerHeight = 54},
                {labelColumn(380), valueColumn(470), {"Buzz", 160}, buttonColumn()});
    for (const Fed& fed : page.game.fed) {
        for (const Title title : bothTitles) addTitleRow(page, table, fed, title);
        table.addGap(28);
    }
    bottomButtonBar(page, {page.mainMenu()});
}

} // namespace belltime
