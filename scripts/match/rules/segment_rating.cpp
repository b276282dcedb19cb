/*
 * Turns abilities, alignments and past segments into figures for rating, and keeps two records up
 * to date: a wrestler's faceIndex and a feud's buzz. Reading and recording feud heat both go
 * through feudBetween, so they agree on whether a feud exists.
 */
#include "scripts/match/rules/segment_rating.h"

#include <algorithm>
#include <cstdlib>

namespace belltime {

int skillRoll(Random& random, int ability) {
    // An ability of 10 rolls 7 to 10. The floor matters below 4, where the range reaches zero or
    // less.
    return std::max(1, random.between(ability - 3, ability));
}

double psychScore(double character, int roll) {
    return mean(character, roll);
}

double faceHeelScore(const Wrestler& one, const Wrestler& other) {
    // Indexes of 10 and -10 cancel out for the full 20, while two men at 10 score 0.
    return topScore - std::abs(one.faceIndex + other.faceIndex);
}

double scaleByScore(double figure, double score) {
    return figure * (score * 5) / 100;
}

bool leansHeel(const Wrestler& wrestler) {
    return wrestler.faceIndex < 0;
}

bool isInCharacter(const Wrestler& wrestler, Tactics tactics) {
    return tactics == Tactics::none || leansHeel(wrestler) == (tactics == Tactics::heel);
}

void shiftFaceIndex(Wrestler& wrestler, int delta) {
    wrestler.faceIndex = std::clamp(wrestler.faceIndex + delta, -10, 10);
}

void shiftToward(Wrestler& wrestler, Tactics tactics, int steps) {
    if (tactics != Tactics::none) shiftFaceIndex(wrestler, tactics == Tactics::heel ? -steps : steps);
}

Feud* feudBetween(GameState& game, WrestlerId one, WrestlerId other) {
    const FeudSlot slot = game.wrestler[one].currentFeud;
    if (game.wrestler[other].rival != one || slot == noFeud) return nullptr;
    return &game.fed[game.activeFed].feud[slot];
}

// The fans tire of a feud that comes to one PPV after another.
double calcFeudHeat(GameState& game, WrestlerId one, WrestlerId other) {
    const Feud* feud = feudBetween(game, one, other);
    // A buzz of 12 after three PPV matches gives 4. The floor of 1 avoids dividing by zero before
    // the first.
    return feud == nullptr ? 0 : feud->buzz / std::max(1, feud->ppvMatches);
}

void recordFeudSegment(GameState& game, WrestlerId one, WrestlerId other, double segmentHeat) {
    Feud* feud = feudBetween(game, one, other);
    if (feud == nullptr) return;
    // Must run before the count goes up, as a feud with no segments yet takes the heat whole.
    // After that, 10 followed by 16 gives 13.
    feud->buzz = feud->tvSegments + feud->ppvMatches > 0 ? mean(feud->buzz, segmentHeat) : segmentHeat;
    ++(game.eventType == EventType::ppv ? feud->ppvMatches : feud->tvSegments);
}

} // namespace belltime
