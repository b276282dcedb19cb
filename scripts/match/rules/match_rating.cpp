/*
 * Turns a finished match into one heat for the match and a share of it for each side. The crowd,
 * charisma, contrast of alignments, run-in, acting, ending, technique and feud go into a weighted
 * mean, which is then multiplied by a factor for each title at stake. Along the way the
 * performers' alignments and the feuds are changed in the game's state, so rating a match twice
 * would not give the same answer. The dice are rolled in a fixed order, which a seeded game
 * depends on.
 */
#include "scripts/match/rules/match_rating.h"

#include "scripts/match/rules/segment_rating.h"
#include "scripts/shell/rules/numbers.h"
#include "scripts/shell/rules/titles.h"

#include <algorithm>

namespace belltime {
namespace {

// How the man in the ring performed for his side.
struct Performance {
    // Skill is rolled first, since both the psych and the technical score are built on it.
    WrestlerId id;
    int skill = 0;
    double psych = 0;
    double technical = 0;
};

// What a run-in does: the change in the outsider's face index, the share of the heat that the spot
// earns, and the factor by which an existing feud grows.
struct RunInEffect {
    int outsiderShift;
    double shareOfHeat;
    double feudBump;
};
constexpr RunInEffect runInAttack{-5, 1, 1.1};
constexpr RunInEffect runInDistraction{-2, 0.6, 1.05};
constexpr double shareAgainstHeel = 0.2; // nobody minds much when a heel is wronged

// Hotter compares the winner's heat with the loser's, and equal heat counts as not hotter. New
// means that the winner is not the champion, even where the finish lets no belt change hands.
struct TitleFactors {
    double newHotter;
    double newNotHotter;
    double defendedHotter;
    double defendedNotHotter;
};
using FactorsByFinish = OneBased<TitleFactors, 4, Finish>;
constexpr FactorsByFinish worldTitleFactors{{{
    {1.2, 1.1, 1.1, 1},       // pinfall
    {1.2, 1.1, 1.1, 1},       // submission
    {1.05, 0.98, 0.98, 0.95}, // disqualification
    {1.1, 1, 1, 0.95},        // count-out
}}};
constexpr FactorsByFinish interTitleFactors{{{
    {1.1, 1.05, 1.05, 1},     // pinfall
    {1.1, 1.05, 1.05, 1},     // submission
    {1.02, 0.98, 0.98, 0.95}, // disqualification
    {1.05, 1, 1, 0.95},       // count-out
}}};
constexpr double drawnTitleFactor = 0.9;
constexpr double newChampionBonus = 1.1;

// An outsider who was booked but never came to ringside scores nothing.
double playRunInSpot(GameState& game, WrestlerId targetId) {
    const BookedSegment& segment = game.segmentRunning();
    if (segment.bookedRunInType == RunIn::none) return 0;
    const RunInEffect& effect = segment.bookedRunInType == RunIn::attack ? runInAttack : runInDistraction;
    Wrestler& outsider = game.wrestler[segment.bookedOutsideAttacker];
    Wrestler& target = game.wrestler[targetId];

    // Without a feud the spot lives on the two men's own heat. Heats of 60 and 80 average 70,
    // which an attack keeps whole, but a target who leans heel cuts it to 14.
    double spotHeat = mean(outsider.heat, target.heat) * (leansHeel(target) ? shareAgainstHeel : effect.shareOfHeat);
    if (Feud* feud = feudBetween(game, segment.bookedOutsideAttacker, targetId)) {
        // A feud replaces that figure, heel or not. Its buzz is read before it is raised, so this
        // run-in earns from the old value and only later ones from the new. A feud without buzz
        // starts from the outsider's heat.
        spotHeat = feud->buzz * effect.shareOfHeat;
        feud->buzz = std::min(topScore, feud->buzz > 0 ? feud->buzz * effect.feudBump : outsider.heat);
    }
    // Only after the spot is scored, because the score asks whether the target leans heel.
    shiftFaceIndex(outsider, effect.outsiderShift);
    shiftFaceIndex(target, 1);
    return mean(spotHeat, mean(outsider.skill, target.skill));
}

// A team is booked to play the part of its first member, whoever is in the ring.
void playCharacter(GameState& game, Random& random, Corner corner, Performance& performance) {
    Wrestler& wrestler = game.wrestler[performance.id];
    const Tactics tactics = game.segmentRunning().team(corner).front().tactics;
    // This roll stays in the performance and is used again for technique and for the ending.
    performance.skill = skillRoll(random, wrestler.skill);
    performance.psych = psychScore(isInCharacter(wrestler, tactics) ? topScore : 0, performance.skill);
    // Being in character is judged before this nudge towards the booked part, so the nudge helps
    // only in later matches.
    shiftToward(wrestler, tactics, 1);
}

// Work rate counts twice as much as skill: a skill of 60 and a work rate roll of 90 give (60 +
// 180) / 3 = 80.
void showTechnique(const GameState& game, Random& random, Performance& performance) {
    performance.technical = (performance.skill + 2.0 * skillRoll(random, game.wrestler[performance.id].workRate)) / 3;
}

double finishScore(Finish finish, const Wrestler& loser) {
    switch (finish) {
    case Finish::pinfall: return 20;
    case Finish::submission: return 15;
    case Finish::dq: return leansHeel(loser) ? 20 : 10;
    case Finish::countout: return 10;
    case Finish::doubleCountout: return 5;
    case Finish::timeLimit:
    case Finish::none: break;
    }
    return 0;
}

double playEnding(GameState& game, const Performance& winner, const Performance& loser) {
    // Scored before the loser's face index drops, or the disqualification itself could tip him
    // into leaning heel and double the score from 10 to 20.
    const double finish = finishScore(game.winType, game.wrestler[loser.id]);
    if (game.winType == Finish::dq) shiftFaceIndex(game.wrestler[loser.id], -1);
    const double score = scaleByScore(finish, winner.skill);
    // In a draw both men carry the ending, so the finish is scaled by each one's skill and
    // averaged.
    return isDraw(game) ? mean(score, scaleByScore(finish, loser.skill)) : score;
}

// The rating before any title is weighed. The order matters: each spot sees the alignments that the last one left.
double playMatch(GameState& game, Random& random, const MatchOutcome& outcome, Performance& red, Performance& blue) {
    const BookedSegment& segment = game.segmentRunning();
    const double crowd = mean(outcome.redCrowdHeat, outcome.blueCrowdHeat);
    const double charisma = mean(game.wrestler[red.id].charisma, game.wrestler[blue.id].charisma);
    // Taken before the run-in and the two performances shift anyone's alignment.
    const double contrast = faceHeelScore(game.wrestler[red.id], game.wrestler[blue.id]);

    const bool hasOutsider = segment.bookedOutsideAttacker != nobody;
    const WrestlerId target = segment.bookedAttackTarget == Corner::red ? red.id : blue.id;
    const double runIn = hasOutsider ? playRunInSpot(game, target) : 0;
    playCharacter(game, random, Corner::red, red);
    playCharacter(game, random, Corner::blue, blue);
    const double ending = red.id == outcome.winnerIndex ? playEnding(game, red, blue) : playEnding(game, blue, red);
    // A booked outsider makes the run-in a third spot even if he never came down, and his zero
    // then pulls the mean down.
    const double spots = (runIn + mean(red.psych, blue.psych) + ending) / (hasOutsider ? 3 : 2);

    showTechnique(game, random, red);
    showTechnique(game, random, blue);
    const double technique = mean(red.technical, blue.technical);
    const double feud = calcFeudHeat(game, red.id, blue.id);
    // The weights add up to 10. Technique 70, contrast 50, spots 60, feud 40, crowd 80 and
    // charisma 90 give (140 + 50 + 120 + 40 + 80 + 270) / 10 = 70.
    return (2 * technique + contrast + 2 * spots + feud + crowd + 3 * charisma) / 10;
}

bool isChampion(const GameState& game, Title title, WrestlerId id) {
    return championOf(game.fed[game.activeFed], title) == id;
}

double titleFactor(const GameState& game, Title title, const MatchOutcome& outcome) {
    if (!isAtStake(game.segmentRunning(), title)) return 1;
    // Draws leave before the table is read, as it has no row for a time limit.
    if (isDraw(game)) return drawnTitleFactor;
    const TitleFactors& factors = (title == Title::world ? worldTitleFactors : interTitleFactors)[game.winType];
    const bool hotter = game.wrestler[outcome.winnerIndex].heat > game.wrestler[outcome.loserIndex].heat;
    if (isChampion(game, title, outcome.winnerIndex)) {
        return hotter ? factors.defendedHotter : factors.defendedNotHotter;
    }
    return hotter ? factors.newHotter : factors.newNotHotter;
}

double winnersShare(const GameState& game, double matchHeat, const Performance& winner) {
    // Red stands in for the winner here, but is paid by the loser's rule on his own technique.
    if (isDraw(game)) return scaleLoserHeat(matchHeat, winner.technical);
    double share = matchHeat;
    for (const Title title : bothTitles) {
        // The champion must still be the old one, or a new champion would look like a defender and
        // miss the bonus. A heat of 70 becomes 77 with one belt won.
        if (canWinTitle(game, title) && !isChampion(game, title, winner.id)) share *= newChampionBonus;
    }
    return std::min(share, topScore);
}

// Pairs every red man with every blue one, so two teams of two feed four feuds. It reads the match
// heat from the game's state, which has to be set first.
void feedFeuds(GameState& game) {
    for (const MatchWrestler& red : game.segmentRunning().team(Corner::red)) {
        for (const MatchWrestler& blue : game.segmentRunning().team(Corner::blue)) {
            recordFeudSegment(game, red.license, blue.license, game.matchHeat);
        }
    }
}

} // namespace

MatchRating rateMatch(GameState& game, Random& random, const MatchOutcome& outcome) {
    Performance winner{outcome.winnerIndex};
    Performance loser{outcome.loserIndex};
    // The performances are passed by reference as red and blue but stay known here as winner and
    // loser, so the technical scores filled in below reach the right side's share.
    double heat = winningCorner(game) == Corner::red ? playMatch(game, random, outcome, winner, loser)
                                                     : playMatch(game, random, outcome, loser, winner);
    for (const Title title : bothTitles) heat *= titleFactor(game, title, outcome);
    heat = std::clamp(heat, 1.0, topScore);

    game.matchHeat = roundTo2(heat);
    feedFeuds(game);
    // Both shares start from the unrounded heat, so rounding happens just once in each.
    return {roundTo2(winnersShare(game, heat, winner)), roundTo2(scaleLoserHeat(heat, loser.technical))};
}

} // namespace belltime
