/*
 * Decides who attacks, what he tries and how the attempt ends. chooseMove either sends the fight
 * to a cover or a tag, or lets pickMove set currentMove, which the routines that resolve an
 * attempt then read, so they must not run before it. Both go through attemptMove, which rolls the
 * defence and moves the men. Damage or a hold follows if the attempt connects, and otherwise
 * resolveReversal settles the initiative. Control passes on through fightState.
 */
#include "scripts/match/rules/exchanges.h"

#include "scripts/match/rules/commentator.h"
#include "scripts/match/rules/ring.h"

#include <algorithm>
#include <array>

namespace belltime {
namespace {

constexpr double mostEnergyToBeCovered = 25;

// The values start at 1 to index setbackLine. lands comes last, at 7, outside its six lines, so it
// must not be looked up there.
enum class Outcome { tooTall = 1, tooHeavy, blocked, dodged, countered, reversed, lands };

constexpr OneBased<std::string_view, 6, Outcome> setbackLine{{
    "<attacker> tries for <move>, but <defender> is too tall.",
    "<attacker> tries for <move>, but <defender> is too heavy.",
    "<attacker> goes for <move>, but <defender> blocks it.",
    "<attacker> goes for <move>, but <defender> dodges out of the way.",
    "<attacker> goes for <move>, but <defender> counters it.",
    "<attacker> goes for <move>, but <defender> reverses it.",
}};

// One draw of luck helps the defender and hinders the attacker by the same amount.
int drawLuck(Random& random) {
    // A draw of 5 can close a gap of 10 points, as it is taken from one man and given to the
    // other.
    return random.between(0, 5);
}

int helped(int rating, int luck) {
    return std::min(20, rating + luck);
}

int hindered(int rating, int luck) {
    return std::max(1, rating - luck);
}

// Each defence that is open to the defender is as likely as the move landing.
Outcome rollDefence(MatchState& match) {
    const MoveData& move = *match.currentMove;
    if (match.heightDifference > move.heightDiff) return Outcome::tooTall;
    if (match.weightDifference > move.weightDiff) return Outcome::tooHeavy;

    // One draw serves all the comparisons. With luck 2, an attacker's 15 against a defender's 12
    // becomes 13 against 14, and the defender matches him. A tie goes to the defender too.
    const int luck = drawLuck(match.random);
    const auto defenderMatches = [&](int EffectiveStats::*rating) {
        return hindered(match.attacking().stats.*rating, luck) <= helped(match.defending().stats.*rating, luck);
    };
    if (!defenderMatches(&EffectiveStats::skill) || !defenderMatches(&EffectiveStats::speed)) return Outcome::lands;

    std::array<Outcome, 5> outcomes{};
    int defences = 0;
    if (move.block && defenderMatches(&EffectiveStats::strength)) outcomes[defences++] = Outcome::blocked;
    if (move.dodge) outcomes[defences++] = Outcome::dodged;
    if (move.reverse) outcomes[defences++] = Outcome::reversed;
    if (move.canBeCountered()) outcomes[defences++] = Outcome::countered;
    outcomes[defences] = Outcome::lands;
    // With three defences open the draw runs from 0 to 3, so each outcome has one chance in four.
    return defences == 0 ? Outcome::lands : outcomes[match.random.between(0, defences)];
}

void stopRunning(MatchState& match) {
    for (Side* side : {&match.red, &match.blue}) {
        if (side->position == Position::running) side->position = Position::standing;
    }
}

// Leaves the two men where the attempt takes them. After a reversal it is the other man who makes the move.
Outcome attemptMove(MatchState& match) {
    const MoveData& move = *match.currentMove;
    calcEffectiveStats(match);
    const Outcome outcome = rollDefence(match);
    // Spoken before the roles can be swapped below, so that the names belong to the attempt as it
    // was made.
    if (outcome != Outcome::lands) sayForAttacker(match, {setbackLine[outcome]});

    // clang-format off
    switch (outcome) {
    case Outcome::tooTall:
    case Outcome::tooHeavy:
    case Outcome::blocked:   stopRunning(match); break;
    case Outcome::dodged:    match.attacking().position = move.attackFinish; break;
    case Outcome::countered: break;
    // Falls through so that the finishing positions go to the men in their new roles.
    case Outcome::reversed:  swapRoles(match); [[fallthrough]];
    case Outcome::lands:     placeWrestlers(match, move.attackFinish, move.defendFinish); break;
    }
    // clang-format on
    return outcome;
}

// A reversal connects too, because attemptMove has by then swapped the roles, and the damage or
// the hold falls on the man who tried the move.
bool connects(Outcome outcome) {
    return outcome == Outcome::lands || outcome == Outcome::reversed;
}

// The referee starts his count afresh for each man who goes out.
void noteWhoIsOutside(MatchState& match) {
    for (Side* side : {&match.red, &match.blue}) {
        const bool outside = side->position == Position::outsideStanding || side->position == Position::outsideOnFloor;
        // Only the step from inside to outside resets the count. If red is out at 6 and blue
        // follows, it starts again from 0, while a man who stays out changes nothing.
        if (outside && !side->outside) match.countOutCount = 0;
        side->outside = outside;
    }
    if (!match.countOutRunning()) hideCount(match);
}

void applyMoveDamage(MatchState& match) {
    const double hit = calcAttackersHit(match, match.currentMove->damage);
    takeHit(match.defender(), match.currentMove->target, hit);
    describeMove(match, hit);
}

void startSubmissionHold(MatchState& match) {
    match.holdTicks = 0;
    match.fightState = FightState::defenderSubmissionTimer;
}

void pickMove(MatchState& match) {
    const auto& moves = match.game.moveSet[match.attacker().style];
    const int number = match.random.pick(moves[match.attacking().position][match.defending().position]);
    match.currentMove = &match.game.moveData[number];
    match.fightState = match.currentMove->submission ? FightState::fightSubmissionMade : FightState::fightMoveMade;
}

} // namespace

void decideFirstAttacker(MatchState& match) {
    const auto rollSharpness = [&](Corner corner) {
        const Wrestler& wrestler = match.legalMan(corner);
        return wrestler.workRate + helped(wrestler.skill, drawLuck(match.random));
    };
    const int red = rollSharpness(Corner::red);
    const int blue = rollSharpness(Corner::blue);
    const bool redIsFirst = red == blue ? match.random.between(0, 1) == 1 : red > blue;

    match.attackerSide = redIsFirst ? Corner::red : Corner::blue;
    sayForAttacker(match, {"<attacker> makes the first move..."});
    match.fightState = FightState::fightDecideMove;
}

void chooseMove(MatchState& match) {
    // The cover is tested first, so a man on the mat with 25 energy or less is covered without a
    // draw. Otherwise a tag match tries for a tag one time in four.
    if (match.defender().energy <= mostEnergyToBeCovered && match.defending().position == Position::onMat) {
        match.fightState = FightState::checkDefenderPinfall;
    } else if (match.isTagMatch() && match.random.between(1, 4) == 3) {
        match.fightState = match.attackerSide == Corner::red ? FightState::checkRedTag : FightState::checkBlueTag;
    } else {
        pickMove(match);
    }
}

void resolveMove(MatchState& match) {
    const Outcome outcome = attemptMove(match);
    if (outcome == Outcome::lands) noteWhoIsOutside(match);
    if (connects(outcome)) applyMoveDamage(match);
    match.fightState = connects(outcome) ? FightState::checkCountOut : FightState::checkReversal;
    spendTime(match, match.currentMove->execTime);
}

void resolveSubmissionAttempt(MatchState& match) {
    const Outcome outcome = attemptMove(match);
    if (outcome == Outcome::lands) describeHold(match);
    if (connects(outcome)) {
        startSubmissionHold(match);
    } else {
        match.fightState = FightState::checkReversal;
    }
    spendTime(match, match.currentMove->execTime);
}

void resolveReversal(MatchState& match) {
    const EffectiveStats& attacker = match.attacking().stats;
    const EffectiveStats& defender = match.defending().stats;
    const int luck = drawLuck(match.random);
    const bool isOutworked =
        attacker.workRate + hindered(attacker.skill, luck) < defender.workRate + helped(defender.skill, luck);
    // Work rate 10 and skill 12 with luck 3 make 19, against 21 for a defender with 8 and 10, so
    // that attacker is outworked. One who is not still loses the initiative two times in three.
    if (isOutworked || match.random.between(0, 2) > 0) swapRoles(match);

    match.fightState = FightState::checkCountOut;
    updateMatchClock(match);
}

} // namespace belltime
