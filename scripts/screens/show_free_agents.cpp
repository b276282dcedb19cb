/*
 * Lists the free agents a page at a time, with buttons to step one page or jump to a fixed place.
 * `pageStart` in the game holds the slot where the page begins; `turnPage` moves it and then
 * leaves through the relay scene. The agents are sorted on each visit, before the rows are taken.
 */
#include "scripts/screens/rules/free_agents.h"
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/figure_colours.h"
#include "scripts/screens/ui/ten_row_page.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

constexpr std::string_view relay = "reload_show_free_agents";

Cell nameCell(const Wrestler& wrestler) {
    return {wrestler.name, textColourWhite};
}

Cell ratingCell(const Wrestler& wrestler) {
    return {concat("Rating: ", wrestler.averageRating), heatColour(wrestler.averageRating)};
}

Cell buzzCell(const Wrestler& wrestler) {
    return {concat("Buzz: ", wrestler.heat), heatColour(wrestler.heat)};
}

// The pages run to the end of the block, however few of its slots are filled.
void turnPage(Page& page, int places) {
    // Counts from the start of the block. If block and page both start at slot 501, a step of -10
    // gives -10 and is refused, while a step of 10 gives 10 and moves the page to 511.
    const int placesBefore = page.game.pageStart + places - page.game.freeAgentsRankingSlotStart;
    if (placesBefore < 0 || placesBefore >= totalWrestlers) return;
    page.game.pageStart += places;
    page.goTo(relay);
}

} // namespace

void scenes::show_free_agents(Page& page) {
    sortFreeAgents(page.game);
    tenRowPage(page, pageOfBlock(page.game, freeAgency),
               {{470, Align::left, nameCell},
                {200, Align::left, ratingCell},
                {205, Align::left, buzzCell},
                {130, Align::left, ageCell}});

    std::vector<Command> bar{{"<", [&page] { turnPage(page, -placesOnPage); }}};
    // These are places before the page, so 50 stands for a page that begins with the 51st.
    for (const int placesBefore : {0, 50, 100, 200, 300, 400}) {
        bar.push_back(rankCommand(page, freeAgency, placesBefore, relay));
    }
    bar.push_back({">", [&page] { turnPage(page, placesOnPage); }});
    bar.push_back(page.fedList());
    bar.push_back(page.mainMenu());
    bottomButtonBar(page, bar);
}

} // namespace belltime
