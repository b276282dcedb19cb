#pragma once

#include "scripts/match/rules/match_state.h"

#include <string_view>

// What taunts, cheating, crowd work and run-ins have in common.
namespace belltime {

inline constexpr int secondsInIncident = 3;

struct Incident {
    int crowdPoints = 0;
    std::string_view line;
    bool disqualifies = false;
};

// An illegal act goes down in one of three ways.
struct Foul {
    Incident unseen;
    Incident seen;
    Incident noDQ;
};

// An attentive referee sees more, and a natural heel hides more.
const Incident& judgeFoul(MatchState& match, const Foul& foul, const Wrestler& culprit);

double heatAfter(const Incident& incident, double heat);

} // namespace belltime
