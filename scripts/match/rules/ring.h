#pragma once

#include "scripts/match/rules/match_state.h"

// The steps that every kind of action in the ring is made of.
namespace belltime {

void calcEffectiveStats(MatchState& match);
void swapRoles(MatchState& match);
void placeWrestlers(MatchState& match, Position attacker, Position defender);

// What so many points of damage come to, between two men as strong and as fresh as these are now.
double calcHit(int points, const Wrestler& striker, int strikerStrength, const Wrestler& victim, int victimStrength);
double calcAttackersHit(MatchState& match, int points);
void takeHit(Wrestler& victim, BodyPart part, double hit);

// The breath that a man gets back under a cover, or on reaching his corner.
void recoverEnergy(Wrestler& wrestler);

// Wears both legal men down, the more so the longer the match has run.
void drainEnergy(MatchState& match, int seconds);
void refreshEnergy(MatchState& match);

void advanceClock(GameState& game, int seconds);

// Ends the match if its time is up, so it comes after a step has set the next state.
void updateMatchClock(MatchState& match);

// All that an action of so many seconds does to the clock and to the two men's energy.
void spendTime(MatchState& match, int seconds);

// With no corner for a winner, it is a draw.
void finishMatch(MatchState& match, Corner winner, Finish finish);

} // namespace belltime
