/*
 * Runs a match as a state machine from the introductions to the settled result. initMatch clears
 * the clock and the result, fills both corners and must come first. matchFrame then calls
 * runState, where the routine for the current fightState does its work and may set the next one.
 * Watched and simulated matches share this path, but only a watched one can pause for its
 * spectator.
 */
#include "scripts/match/rules/match.h"

#include "scripts/match/rules/aftermath.h"
#include "scripts/match/rules/announcer.h"
#include "scripts/match/rules/exchanges.h"
#include "scripts/match/rules/falls.h"
#include "scripts/match/rules/match_result.h"
#include "scripts/match/rules/run_ins.h"
#include "scripts/match/rules/tactics.h"
#include "scripts/match/rules/tags.h"

namespace belltime {
namespace {

void resetMatchState(GameState& game) {
    game.roundMins = 0;
    game.roundSecs = 0;
    game.winType = Finish::none;
    game.segmentRunning().textMatchResultExtra = "-";
}

void takeCorner(MatchState& match, Side& side) {
    const std::span<const MatchWrestler> team = match.segment.team(side.corner);
    // A team needs at least one man, and a team of one leaves the partner untouched.
    side.index = team.front().license;
    if (team.size() > 1) side.partner = team.back().license;
    side.crowdHeat = match.legalMan(side.corner).heat;
}

// Whoever is the worse of the two may cheat and the better may play to the crowd, unless it is against his nature.
void decideMove(MatchState& match) {
    // A run-in takes the whole turn, ahead of either man's tactics.
    if (match.outsideAttackerState != OutsideAttackerState::gone) return runOutsideAttacker(match);

    const int attacker = match.attacker().faceIndex;
    const int defender = match.defender().faceIndex;
    // Two men at 0 pass both tests, and this one comes first. An attacker at 4 facing 6 passes
    // neither and simply chooses a move, as does one at -5 facing -8.
    if (attacker <= 2 && attacker <= defender) return heelTactics(match);
    if (attacker >= -2 && attacker >= defender) return faceTactics(match);
    chooseMove(match);
}

void settle(MatchState& match) {
    match.fightState = FightState::postFight;
    settleMatch(match.game, match.random,
                {.winnerIndex = match.side(winningCorner(match.game)).index,
                 .loserIndex = match.side(losingCorner(match.game)).index,
                 .redCrowdHeat = match.red.crowdHeat,
                 .blueCrowdHeat = match.blue.crowdHeat});
}

void runState(MatchState& match) {
    using enum FightState;
    // clang-format off
    switch (match.fightState) {
    case fightIntro:              return announceMatch(match);
    case redIntro:                return introduceRed(match);
    case blueIntro:               return introduceBlue(match);
    case decideStartingWrestlers: return pickStartingWrestlers(match);
    case bellRing:                return ringBell(match);
    case fightDecideAttacker:     return decideFirstAttacker(match);
    case fightDecideMove:         return decideMove(match);
    case fightMoveMade:           return resolveMove(match);
    case fightSubmissionMade:     return resolveSubmissionAttempt(match);
    case checkDefenderPinfall:    return checkPinfall(match);
    case defenderPinfallTimer:    return pinfallCount(match);
    case defenderSubmissionTimer: return runSubmissionHold(match);
    case checkRedTag:             return tryTagIn(match, match.red);
    case checkBlueTag:            return tryTagIn(match, match.blue);
    case checkCountOut:           return countOutTick(match);
    case checkReversal:           return resolveReversal(match);
    case fightOver:               return announceResult(match);
    case matchOver:               return settle(match);
    case postFight:               return;
    }
    // clang-format on
}

bool isWaiting(const MatchState& match) {
    // The spectator is asked only at a watched match, so a simulated one runs straight on.
    return match.isWatched() && match.spectator->isWaiting();
}

} // namespace

MatchState initMatch(GameState& game, Random& random) {
    resetMatchState(game);
    MatchState match{game, random, game.segmentRunning()};
    takeCorner(match, match.red);
    takeCorner(match, match.blue);
    pickOutsideAttacker(match);
    match.refereeAttentiveness = random.between(1, 20);
    return match;
}

void matchFrame(MatchState& match) {
    const bool wasOn = match.fightOn();
    // Also stops as soon as fightOn changes, so the caller gets control back when the fight begins
    // or ends.
    while (!isWaiting(match) && match.fightOn() == wasOn) {
        const FightState state = match.fightState;
        runState(match);
        // Carries on only while the state moves to a later one in the enum's order. A state that
        // repeats, such as a hold tick, or that goes back ends the frame, so reordering the enum
        // would change how much happens in one.
        if (match.fightState <= state) return;
    }
}

void simulateMatch(GameState& game, Random& random) {
    MatchState match = initMatch(game, random);
    while (match.fightState != FightState::postFight) matchFrame(match);
}

} // namespace belltime
