/*
 * Draws the heading and button bar that the company screens share, and adds the coloured rows of
 * their show tables. A screen calls `companyFrame` with its own view, which supplies the
 * background and is left out of the bar.
 */
#include "scripts/screens/ui/company.h"

#include "scripts/calendar/ui/profile.h"
#include "scripts/screens/ui/figure_colours.h"
#include "scripts/shell/rules/text.h"

namespace belltime {

Command companyCommand(Page& page, const CompanyView& view) {
    return {std::string(view.label), page.linkTo(view.module)};
}

void companyFrame(Page& page, const CompanyView& view) {
    const Fed& fed = page.game.fed[page.game.activeFed];
    page.background(view.background);
    page.text(concat(fed.name, " (", fed.shortName, ")"), across(6, 44), {.size = 38});
    page.text(concat("Cash: ", dollars(fed.cash)), across(50, 34), {.colour = textColourYellow});

    std::vector<Command> bar = blockPageCommands(page, fed.index);
    for (const CompanyView& other : companyViews) {
        // Compares the module names because `companyViews` holds copies, so the view passed in is
        // not the same object as its entry there.
        if (other.module != view.module) bar.push_back(companyCommand(page, other));
    }
    bar.push_back(page.fedList());
    bar.push_back(page.mainMenu());
    bottomButtonBar(page, bar);
}

void addShowRow(Table& table, Trend trend, std::initializer_list<std::string> texts) {
    std::vector<Cell> cells;
    // The whole row takes one colour, the date included.
    for (const std::string& text : texts) cells.emplace_back(text, trendColour(trend));
    table.addRow(cells);
}

} // namespace belltime
