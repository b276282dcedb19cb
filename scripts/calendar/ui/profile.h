#pragma once

#include "scripts/calendar/rules/profile_wording.h"
#include "scripts/shell/ui/page.h"

#include <vector>

// What the screens about the wrestler `statsIndex` have in common.
namespace belltime {

// What is left of the screen between the header and the button bar.
inline constexpr Box profileBody = across(122, 500, 1220);

inline constexpr int placesOnPage = 10;

// His belts, his title and his biography.
void profileHeader(const Page& page, RankedIn list = RankedIn::block);

// Opens the page of a fed's roster, or of `freeAgency`, that begins after so many places.
Action linkToBlockPage(Page& page, FedId fed, int placesBefore);

// The first four such pages: "Roster\n1-10" or "Free\nAgents\n1-10", and so on.
std::vector<Command> blockPageCommands(Page& page, FedId fed);

enum class ProfileView { stats, agent, physio };

void profileNavBar(Page& page, ProfileView onView);

} // namespace belltime
