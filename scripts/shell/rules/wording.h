#pragma once

#include "scripts/shell/state/game_state.h"

#include <string>
#include <string_view>

// How wrestlers and events are named, wherever they appear.
namespace belltime {

std::string_view titleMarks(const Wrestler& wrestler); // " (W)(IC)", " (W)", " (IC)" or nothing
std::string markedName(const Wrestler& wrestler);      // his name and his title marks
std::string_view styleName(Style style);
std::string careerRecord(const Wrestler& wrestler); // W12-L3-D1
std::string bioLine(const Wrestler& wrestler);

// Each member's marked name.
std::string teamName(const World& world, std::span<const MatchWrestler> team, std::string_view joint = " & ");

std::string eventLabel(const Fed& fed, EventType type); // ZUZ TV
std::string eventLabel(const GameState& game);          // of the event that is on

std::string staffNews(const World& world, std::string_view text);
bool isStaffNews(std::string_view line);

} // namespace belltime
