/*
 * Builds what the screens about one wrestler share: a header, the navigation bar, and links into
 * the paged lists of a fed or of free agency. Header and bar both look the wrestler up through
 * `statsIndex`, so it must be set before either is drawn. A page link writes `pageStart`, and for
 * a fed also `activeFed`, before it changes scene.
 */
#include "scripts/calendar/ui/profile.h"

#include "scripts/calendar/rules/signing.h"
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"
#include "scripts/shell/ui/belts.h"

namespace belltime {
namespace {

constexpr double widthBetweenBelts = 880;

struct ContractButton {
    Command command;
    bool isDimmed = false;
};

// The order of the tests matters: a wrestler who is not open to offers gets "Show Contract" even
// when the player's roster is full. The full-roster button has an empty action, so pressing it
// does nothing.
ContractButton contractButton(Page& page, const Wrestler& wrestler) {
    if (!isOpenToOffer(wrestler)) return {{"Show\nContract", page.linkTo("fed_show_contract")}};
    if (!hasPlaceFor(page.game.fed[page.game.playerFed], wrestler)) return {{"ROSTER\nFULL!", [] {}}, true};
    return {{"Offer\nContract", page.linkTo("mid_game_offer_contract")}};
}

} // namespace

void profileHeader(const Page& page, RankedIn list) {
    const Wrestler& wrestler = page.game.wrestler[page.game.statsIndex];
    beltIcons(page, wrestler);
    page.text(profileTitle(page.game, wrestler, list), across(14, 56, widthBetweenBelts), {.size = 42});
    page.text(bioLine(wrestler), across(70, 40, widthBetweenBelts), {.colour = textColourYellow});
}

Action linkToBlockPage(Page& page, FedId fed, int placesBefore) {
    return [&page, fed, placesBefore] {
        // Worked out when the link is followed, not when it is built, so it uses the block's start
        // at that moment.
        page.game.pageStart = blockStart(page.game, fed) + placesBefore;
        if (fed != freeAgency) page.game.activeFed = fed;
        page.goTo(fed == freeAgency ? "show_free_agents" : "show_roster");
    };
}

std::vector<Command> blockPageCommands(Page& page, FedId fed) {
    const std::string_view list = fed == freeAgency ? "Free\nAgents\n" : "Roster\n";
    std::vector<Command> commands;
    // With ten places on a page, `before` = 10 gives the label "11-20" and a link that skips ten
    // places.
    for (int before = 0; before < rosterLimit; before += placesOnPage) {
        commands.push_back({concat(list, before + 1, "-", before + placesOnPage), linkToBlockPage(page, fed, before)});
    }
    return commands;
}

void profileNavBar(Page& page, ProfileView onView) {
    const Wrestler& wrestler = page.game.wrestler[page.game.statsIndex];
    const bool isOurs = wrestler.fed == page.game.playerFed;
    const Command stats{"Stats", page.linkTo("show_fed_stats")};
    const Command agent{isOurs ? "Agent's\nReport" : "Scout's\nReport", page.linkTo("show_agent")};
    const Command physio{"Physio's\nReport", page.linkTo("show_physio")};
    const ContractButton contract = contractButton(page, wrestler);

    const std::vector<Command> pages = blockPageCommands(page, wrestler.fed);
    const std::vector<Command> views{contract.command, onView == ProfileView::agent ? stats : agent,
                                     onView == ProfileView::physio ? stats : physio};
    const std::vector<Command> waysOut{page.fedList(), page.mainMenu()};
    const std::vector<Button> buttons = clusteredButtonBar(page, {pages, views, waysOut});
    // The contract button opens the second cluster, so its index equals the number of page
    // buttons. Reordering `views` or the clusters would dim a different button.
    if (contract.isDimmed) buttons[pages.size()].dim();
}

} // namespace belltime
