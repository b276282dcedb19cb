/*
 * Provides the small steps from which actions in the ring are built: working out present stats,
 * swapping the initiative, dealing hits, spending time and ending the match. They share the
 * match's state, where stats and positions belong to a corner while the height and weight
 * differences depend on who is attacking. Hits and tiredness lower energy freely, and a refresh
 * afterwards lifts it back to its floor.
 */
#include "scripts/match/rules/ring.h"

#include "scripts/match/rules/commentator.h"
#include "scripts/shell/rules/numbers.h"

#include <algorithm>

namespace belltime {
namespace {

constexpr int secondsInMinute = 60;
// Energy divides in the hit formula, so a legal man must not stay at zero or below.
constexpr double leastEnergy = 1;

EffectiveStats effectiveStatsOf(const Wrestler& wrestler) {
    // Energy acts as a percentage: strength 80 at energy 50 leaves 40. The minimum of 1 keeps
    // strength usable as a divisor.
    const auto left = [&](int rating) { return std::max(1, rounded(rating * wrestler.energy * 0.01)); };
    return {left(wrestler.strength), left(wrestler.speed), left(wrestler.skill), left(wrestler.workRate)};
}

Winner winnerOf(Corner corner) {
    if (corner == Corner::none) return Winner::draw;
    return corner == Corner::red ? Winner::red : Winner::blue;
}

} // namespace

void calcEffectiveStats(MatchState& match) {
    const Wrestler& attacker = match.attacker();
    const Wrestler& defender = match.defender();
    match.attacking().stats = effectiveStatsOf(attacker);
    match.defending().stats = effectiveStatsOf(defender);

    // A strong man lifts as if he were heavier, and no two lifts feel quite the same.
    const int attackerWeight = rounded(attacker.weight + attacker.weight * (match.attacking().stats.strength / 100.0));
    // A twentieth either way: a defender of 240 feels like anything from 228 to 252. An attacker
    // of 200 with strength 50 left lifts as if he weighed 300.
    const int leeway = defender.weight / 20;
    const int defenderWeight = defender.weight + match.random.between(-leeway, leeway);
    match.weightDifference = defenderWeight - attackerWeight;
    match.heightDifference = defender.heightTotalIns - attacker.heightTotalIns;
}

void swapRoles(MatchState& match) {
    match.attackerSide = opposite(match.attackerSide);
    // The differences are the defender's less the attacker's, so they must be worked out anew once
    // the roles change. This also rolls the weight again.
    calcEffectiveStats(match);
}

void placeWrestlers(MatchState& match, Position attacker, Position defender) {
    match.attacking().position = attacker;
    match.defending().position = defender;
}

double calcHit(int points, const Wrestler& striker, int strikerStrength, const Wrestler& victim, int victimStrength) {
    // With 500 points, striker and victim both at energy 100 and strength 80, force is 500 * 2 =
    // 1000, resistance 80 * 2.5 = 200, and the hit 5.
    const double force = points * ((striker.energy / 5 + strikerStrength) * 2 / 100);
    const double resistance = victimStrength * (victim.energy / 40);
    return force / resistance;
}

double calcAttackersHit(MatchState& match, int points) {
    return calcHit(points, match.attacker(), match.attacking().stats.strength, match.defender(),
                   match.defending().stats.strength);
}

void takeHit(Wrestler& victim, BodyPart part, double hit) {
    // Nothing stops energy from going below its floor here; the caller has to refresh it.
    victim.energy -= hit;
    victim.condition[part] -= hit;
}

void recoverEnergy(Wrestler& wrestler) {
    // The gain grows with the energy left, so a spent man recovers least. Determination 5, stamina
    // 5 and energy 40 give 5 * 2 * 40 / 400 * 3 = 3.
    const double gain = wrestler.determination * (wrestler.stamina * 0.4) * wrestler.energy / 400 * 3;
    wrestler.energy = std::min(fullEnergy, wrestler.energy + gain);
}

void drainEnergy(MatchState& match, int seconds) {
    const int elapsed = match.game.roundMins * secondsInMinute + match.game.roundSecs;
    for (Wrestler* wrestler : {&match.attacker(), &match.defender()}) {
        // Ten minutes in, a man of stamina 5 loses 600 / 4000 = 0.15 a second, or 3 over a
        // 20-second action.
        wrestler->energy -= elapsed / (wrestler->stamina * 800.0) * seconds;
    }
    refreshEnergy(match);
}

void refreshEnergy(MatchState& match) {
    for (Wrestler* wrestler : {&match.attacker(), &match.defender()}) {
        wrestler->energy = std::max(wrestler->energy, leastEnergy);
    }
    refreshSideLabels(match);
}

// The timekeeper starts each minute afresh: seconds beyond the last are not carried.
void advanceClock(GameState& game, int seconds) {
    game.roundSecs += seconds;
    if (game.roundSecs < secondsInMinute) return;
    ++game.roundMins;
    game.roundSecs = 0;
}

void updateMatchClock(MatchState& match) {
    if (match.isWatched()) match.spectator->showClock();
    const int limit = match.segment.timeLimit;
    if (limit != none && match.game.roundMins >= limit) finishMatch(match, Corner::none, Finish::timeLimit);
}

void spendTime(MatchState& match, int seconds) {
    // The clock moves first, so the drain already counts these seconds. The limit is tested last
    // because it may end the match.
    advanceClock(match.game, seconds);
    drainEnergy(match, seconds);
    updateMatchClock(match);
}

void finishMatch(MatchState& match, Corner winner, Finish finish) {
    match.game.matchWinner = winner;
    match.game.winType = finish;
    match.segment.bookedWinner = winnerOf(winner);
    match.segment.bookedWinType = finish;
    // Setting another state after this would put a decided match back in motion.
    match.fightState = FightState::fightOver;
}

} // namespace belltime
