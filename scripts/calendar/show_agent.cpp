/*
 * Shows what the agent has to say of the wrestler at `statsIndex`, which must be set beforehand,
 * as three headed texts between the shared profile header and navigation bar.
 */
#include "scripts/calendar/rules/agent_report.h"
#include "scripts/calendar/scenes.h"
#include "scripts/calendar/ui/profile.h"
#include "scripts/calendar/ui/report.h"

namespace belltime {

void scenes::show_agent(Page& page) {
    const Wrestler& wrestler = page.game.wrestler[page.game.statsIndex];
    page.background("wrestling_physio_bkgnd.jpg");
    profileHeader(page);

    Report report(page, profileBody, 150);
    report.add("Summary:", agentSummary(page.game, wrestler), 160);
    report.add("Role:", agentRole(wrestler), 230);
    report.add("Future:", agentFuture(wrestler), 110);

    profileNavBar(page, ProfileView::agent);
}

} // namespace belltime
