#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/game_state.h"

// The pieces from which matches and promos alike are rated. Every score runs from 0 to `topScore`.
namespace belltime {

inline constexpr double topScore = 20;

constexpr double mean(double one, double other) {
    return (one + other) / 2;
}

// How much of an ability he shows tonight.
int skillRoll(Random& random, int ability);

double psychScore(double character, int roll);

// Best for a babyface against an equally strong heel.
double faceHeelScore(const Wrestler& one, const Wrestler& other);

// The part of a figure that a performance earns: all of it for a top score.
double scaleByScore(double figure, double score);
inline double scaleLoserHeat(double segmentHeat, double score) {
    return scaleByScore(segmentHeat, score);
}

// The crowd takes anyone who is not a heel for a babyface.
bool leansHeel(const Wrestler& wrestler);
bool isInCharacter(const Wrestler& wrestler, Tactics tactics);

void shiftFaceIndex(Wrestler& wrestler, int delta);

// Moves him so many steps toward the part that he played.
void shiftToward(Wrestler& wrestler, Tactics tactics, int steps);

// The active fed's feud between these two, or null. Rivals without a feud slot have no feud.
Feud* feudBetween(GameState& game, WrestlerId one, WrestlerId other);

// Both do nothing for two wrestlers who have no feud.
double calcFeudHeat(GameState& game, WrestlerId one, WrestlerId other);
void recordFeudSegment(GameState& game, WrestlerId one, WrestlerId other, double segmentHeat);

} // namespace belltime
