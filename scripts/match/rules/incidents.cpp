/*
 * Settles how a foul goes down and how an incident moves the crowd's heat.
 */
#include "scripts/match/rules/incidents.h"

#include <algorithm>

namespace belltime {

const Incident& judgeFoul(MatchState& match, const Foul& foul, const Wrestler& culprit) {
    if (match.segment.noDQ) return foul.noDQ;
    const int attention = match.random.between(1, match.refereeAttentiveness);
    const int cunning = match.random.between(1, culprit.naturalHeel);
    return attention >= cunning ? foul.seen : foul.unseen;
}

double heatAfter(const Incident& incident, double heat) {
    // Heat 12 with 50 crowd points rises by 2 to 14, while heat 0 stays at 0.
    return std::min(20.0, heat + heat * incident.crowdPoints / 300);
}

} // namespace belltime
