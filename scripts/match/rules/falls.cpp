/*
 * Runs submission holds, pinfalls and the count-out, one tick or count per call. A hold or a cover
 * goes on by leaving fightState as it is, with its progress kept in holdTicks and pinCount between
 * calls. holdTicks must be zero when a hold begins, which is left to whoever starts it, whereas
 * checkPinfall clears pinCount itself. A decided fall goes to finishMatch.
 */
#include "scripts/match/rules/falls.h"

#include "scripts/match/rules/commentator.h"
#include "scripts/match/rules/ring.h"
#include "scripts/shell/rules/numbers.h"

#include <array>

namespace belltime {
namespace {

constexpr int blowsInHoldTick = 10;
constexpr int secondsInHoldTick = 3;
constexpr int effortOfHoldTick = 6;

constexpr double energyToKickOut = 33;
constexpr int countOfPinfall = 3;
constexpr int countOfCountOut = 10;

struct HoldRemark {
    int tick;
    std::string_view line;
};

constexpr HoldRemark holdRemarks[] = {
    {3, "<attacker> has the hold well locked in on <defender>."},
    {6, "<attacker> increases the pressure on the <part> of <defender>."},
    {12, "<defender> is clearly in pain as <attacker> sinks the hold in even tighter."},
    {15, "<defender> is in serious danger of suffering an injury to his <part> if he doesn't break the hold of "
         "<attacker> soon!"},
    {18, "I can't see how <defender> is hanging on. His <part> must be in serious pain now!"},
    {21, "This is ridiculous! The referee should really end this to save <defender> from anymore pain, as he's clearly "
         "not going to do it himself!"},
};

// Indexed by the slaps so far, 0 to 2, as pinfallCount deals with a count of 3 first.
constexpr std::array<std::string_view, countOfPinfall> kickOutLine{
    "<defender> kicks out easily!",
    "<defender> kicks out at one!",
    "<defender> kicks out at two!",
};

int tapThreshold(const Wrestler& wrestler) {
    // Determination 10 gives 40 and 20 gives 0, so a determined man holds out until the part is
    // worn down much further.
    return 80 - wrestler.determination * 4;
}

int releaseTick(MatchState& match) {
    return rounded(match.attacking().stats.workRate * match.attacker().energy * 0.01);
}

double escapeTick(MatchState& match) {
    const int grip = rounded(3 + match.attacking().stats.strength * match.attacker().energy * 0.03);
    // Strength 10 at 50 energy grips for 18, and a defender with 10 at 40 takes off 10, so he
    // breaks out at tick 8.
    return grip - match.defending().stats.strength * match.defender().energy * 0.025;
}

void remarkOnHold(const MatchState& match) {
    for (const HoldRemark& remark : holdRemarks) {
        // Ticks rise by one per call, so an exact match speaks each remark at most once in a hold.
        if (remark.tick == match.holdTicks) sayForAttacker(match, {remark.line});
    }
}

void tapOut(MatchState& match) {
    sayForAttacker(match, {"That's it! <defender> is tapping!", "<attacker> gets the submission!"});
    finishMatch(match, match.attackerSide, Finish::submission);
}

void endHold(MatchState& match, std::string_view line, FightState next) {
    sayForAttacker(match, {line});
    match.fightState = next;
}

void keepHold(MatchState& match) {
    ++match.holdTicks;
    advanceClock(match.game, secondsInHoldTick);
    drainEnergy(match, effortOfHoldTick);
    updateMatchClock(match);
    if (match.isWatched() && match.fightOn()) match.spectator->startHoldWait();
}

void winByPinfall(MatchState& match) {
    hideCount(match);
    sayForAttacker(match, {"That's it! <attacker> gets the pinfall, and wins the match. "});
    finishMatch(match, match.attackerSide, Finish::pinfall);
}

void kickOut(MatchState& match) {
    hideCount(match);
    sayForAttacker(match, {kickOutLine[match.pinCount], "...and the fight continues."});
    refreshSideLabels(match);
    match.fightState = FightState::checkCountOut;
    updateMatchClock(match);
}

// The timekeeper does not cut a count short.
void slapTheMat(MatchState& match) {
    ++match.pinCount;
    advanceClock(match.game, 1);
    showCount(match, match.pinCount);
    if (match.isWatched()) match.spectator->startPinCountWait();
}

void countOut(MatchState& match) {
    if (match.red.outside && match.blue.outside) return finishMatch(match, Corner::none, Finish::doubleCountout);
    finishMatch(match, match.red.outside ? Corner::blue : Corner::red, Finish::countout);
}

} // namespace

void runSubmissionHold(MatchState& match) {
    const MoveData& hold = *match.currentMove;
    double& condition = match.defender().condition[hold.target];
    // Tested before this tick's damage, so a man worn down to his threshold taps on the next tick,
    // unless the hold ends first.
    if (condition <= tapThreshold(match.defender())) return tapOut(match);

    remarkOnHold(match);
    condition -= calcAttackersHit(match, hold.damage * blowsInHoldTick);

    // If both ticks are due, the release wins and the roles stay as they are, while an escape goes
    // on to checkReversal.
    if (releaseTick(match) <= match.holdTicks) {
        endHold(match, "<attacker> releases the hold. He's going to try something else.", FightState::checkCountOut);
    } else if (escapeTick(match) <= match.holdTicks) {
        endHold(match, "<defender> manages to break the hold, but what damage has it done to his <part>?",
                FightState::checkReversal);
    } else {
        keepHold(match);
    }
}

void checkPinfall(MatchState& match) {
    sayForAttacker(match, {"<attacker> goes for the cover..."});
    match.pinCount = 0;
    match.fightState = FightState::defenderPinfallTimer;
}

void pinfallCount(MatchState& match) {
    // Three slaps win before any more energy returns. The defender thus recovers at counts 0, 1
    // and 2, and one covered at 25 energy needs 8 more within those three chances.
    if (match.pinCount == countOfPinfall) return winByPinfall(match);
    recoverEnergy(match.defender());
    if (match.defender().energy >= energyToKickOut) return kickOut(match);
    slapTheMat(match);
}

void countOutTick(MatchState& match) {
    // Set first, so that a count-out below has the last word on the state.
    match.fightState = FightState::fightDecideMove;
    if (!match.countOutRunning() || match.segment.noCountOut) return;

    showCount(match, ++match.countOutCount);
    if (match.countOutCount == countOfCountOut) countOut(match);
}

} // namespace belltime
