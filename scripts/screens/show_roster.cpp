/*
 * Lists the roster of the active fed a page at a time, with buttons for its pages, the company
 * screens, the fed list and the main menu. Each column has a function that makes its cell from a
 * wrestler, and `tenRowPage` is given those together with the block's page.
 */
#include "scripts/screens/rules/list_wording.h"
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/company.h"
#include "scripts/screens/ui/figure_colours.h"
#include "scripts/screens/ui/ten_row_page.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"

namespace belltime {
namespace {

Cell nameCell(const Wrestler& wrestler) {
    return {listedName(wrestler), textColourWhite};
}

Cell buzzCell(const Wrestler& wrestler) {
    // Keeps only the first letter: a side worded "Face" with a heat of 12 would read "F: 12".
    const std::string_view initial = textOf(wrestler.faceHeel).substr(0, 1);
    return {concat(initial, ": ", wrestler.heat), heatColour(wrestler.heat)};
}

Cell contractCell(const Wrestler& wrestler) {
    // Red marks a contract with one month or less to run; from two months on it is yellow.
    return {concat(wrestler.contractMonths, " Mths"), wrestler.contractMonths <= 1 ? textColourRed : textColourYellow};
}

} // namespace

void scenes::show_roster(Page& page) {
    const FedId fed = page.game.activeFed;
    tenRowPage(page, pageOfBlock(page.game, fed),
               {{420, Align::left, nameCell},
                {130, Align::left, buzzCell},
                {125, Align::right, contractCell},
                {115, Align::right, ageCell},
                {215, Align::centre, careerRecord}});

    std::vector<Command> bar;
    // One button for each page that the roster limit allows, filled or not. A limit of 30 with 10
    // places to a page would give buttons for 0, 10 and 20.
    for (int placesBefore = 0; placesBefore < rosterLimit; placesBefore += placesOnPage) {
        bar.push_back(rankCommand(page, fed, placesBefore, "reload_show_roster"));
    }
    for (const CompanyView& view : companyViews) bar.push_back(companyCommand(page, view));
    bar.push_back(page.fedList());
    bar.push_back(page.mainMenu());
    bottomButtonBar(page, bar);
}

} // namespace belltime
