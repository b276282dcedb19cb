/*
 * Chooses who starts a tag match and who comes in later. Both paths change the man through
 * changeLegalMan, which swaps the side's index with its partner, so the two always name the same
 * pair. Each entry point also sets fightState to the next step, whether or not anyone was swapped.
 * Labels and commentary are touched only if the match is watched.
 */
#include "scripts/match/rules/tags.h"

#include "scripts/match/rules/commentator.h"
#include "scripts/match/rules/ring.h"
#include "scripts/shell/rules/steps.h"
#include "scripts/shell/rules/text.h"

#include <utility>

namespace belltime {
namespace {

// The crowd that his partner had worked up is not the new man's.
void changeLegalMan(MatchState& match, Side& side) {
    // The swap comes first so that legalMan below finds the new man and his heat.
    std::swap(side.index, side.partner);
    side.crowdHeat = match.legalMan(side.corner).heat;
}

bool canReachCorner(const Side& side) {
    return !side.outside && side.position != Position::running && side.position != Position::onMat &&
           side.position != Position::turnbuckleTop;
}

// The wearier he is beside his partner, the shorter the odds.
bool wantsToTag(MatchState& match, const Side& side) {
    const double partnersEnergy = match.game.wrestler[side.partner].energy;
    // Beside a partner with 90 energy, a man with 25 tags one time in 2, with 40 one in 3, with 60
    // one in 5 and with 95 one in 10.
    const Step<int> oddsByEnergy[] = {{partnersEnergy / 3, 2}, {partnersEnergy / 2, 3}, {partnersEnergy, 5}};
    // The winning number is 2 because even the shortest range, 1 to 2, contains it.
    return match.random.between(1, firstBelow(oddsByEnergy, match.legalMan(side.corner).energy, 10)) == 2;
}

void tagIn(MatchState& match, Side& side) {
    // Refers to the wrestler and not to the side, so it still names the man going out after the
    // swap.
    Wrestler& leaving = match.legalMan(side.corner);
    recoverEnergy(leaving);
    changeLegalMan(match, side);

    if (!match.isWatched()) return;
    refreshSideLabels(match);
    match.spectator->queueCommentary(
        side.corner, {concat(leaving.name, " gets to his corner and tags in ", match.legalMan(side.corner).name, ".")});
}

} // namespace

void pickStartingWrestlers(MatchState& match) {
    for (Side* side : {&match.red, &match.blue}) {
        if (match.random.between(1, 2) == 2) changeLegalMan(match, *side);
    }
    match.fightState = FightState::bellRing;

    if (!match.isWatched()) return;
    refreshSideLabels(match);
    match.spectator->queueCommentary(
        Corner::none, {concat("It looks like ", match.legalMan(Corner::red).name,
                              " is going to start things off against ", match.legalMan(Corner::blue).name, ".")});
}

void tryTagIn(MatchState& match, Side& side) {
    if (canReachCorner(side) && wantsToTag(match, side)) tagIn(match, side);

    // A red team that is caught outside hands its try to the blue team.
    const bool handsOn = side.corner == Corner::red && side.outside;
    match.fightState = handsOn ? FightState::checkBlueTag : FightState::checkCountOut;
}

} // namespace belltime
