/*
 * Plays a promo and turns it into a buzz score. runPromo first settles the kind and winner,
 * because the scoring depends on both, and then ratePromo sends the segment to the video, speech
 * or call-out formula. These formulas also change the wrestlers' heat and alignment as they go, so
 * they must run once per segment, and scores that depend on the old values are taken before the
 * changes. The result goes into `matchHeat`.
 */
#include "scripts/events/rules/promo.h"

#include "scripts/match/rules/segment_rating.h"
#include "scripts/shell/rules/numbers.h"
#include "scripts/shell/rules/steps.h"
#include "scripts/shell/rules/wording.h"

#include <algorithm>

namespace belltime {
namespace {

// An appeal of 12 passes 10 and scores 17; one that passes no row scores 10. The penalty can
// therefore bring a man down to 0, but no lower.
constexpr Step<int> characterByAppeal[] = {{15, 20}, {10, 17}, {7, 13}};
constexpr int outOfCharacterPenalty = 10;

struct VideoEffect {
    double buzzFactor;
    double heatMultiplier;
};
// Looks of 12 give the middle row: a man with a heat of 16 earns a buzz of 16 * 0.7 = 11.2, and
// his heat rises to 16 * 1.05 = 16.8.
constexpr Step<VideoEffect> videoEffectByLooks[] = {{15, {0.8, 1.1}}, {10, {0.7, 1.05}}, {7, {0.6, 1.02}}};
constexpr VideoEffect plainVideo{0.5, 1.01};

// How far each part moves a man toward the stance that he takes.
constexpr int videoShift = 2;
constexpr int speechShift = 4;
constexpr int callerShift = 6;
constexpr int calledOutShift = 5;

// Only a rival who wrestles tonight is in the building to answer.
PromoKind resolvePromoKind(const GameState& game, const BookedSegment& segment) {
    using enum PromoKind;
    // The speaker's stance is tested before the rival's, so a rival playing heel matters only to a
    // speaker who does not. Respect is left for when neither does.
    if (segment.bookedOutsideAttacker == nobody) return selfPromotingSpeech;
    const bool isRivalHere = game.wrestler[segment.bookedOutsideAttacker].matchBooked;
    if (segment.matchWrestler[1].tactics == Tactics::heel) return isRivalHere ? callsOutAndAttacks : heelPromoOnRival;
    if (segment.outsideTactics == Tactics::heel) return isRivalHere ? callsOutAndIsAttacked : babyfacePromoOnRival;
    return isRivalHere ? callsOutAndPraises : respectPromoOnRival;
}

bool isCallOut(PromoKind kind) {
    using enum PromoKind;
    return kind == callsOutAndIsAttacked || kind == callsOutAndAttacks || kind == callsOutAndPraises;
}

// Gives his psych score.
double perform(Random& random, Wrestler& wrestler, Tactics stance, int shift) {
    // Scored before the shift, so that he is judged on the alignment he came in with and not on
    // the one this promo gives him.
    const int character = promoCharacterScore(wrestler, stance);
    shiftToward(wrestler, stance, shift);
    return psychScore(character, skillRoll(random, wrestler.skill));
}

// Moves him halfway to the share, up or down: a heat of 12 and a share of 16 give 14.
void takeShare(Wrestler& wrestler, double share) {
    wrestler.heat = roundTo2(mean(wrestler.heat, share));
}

double rateVideo(Wrestler& star, Tactics stance) {
    const int looks = stance == Tactics::heel ? star.monsterRating : star.goodLooks;
    const VideoEffect effect = firstAbove(videoEffectByLooks, looks, plainVideo);
    // Taken from his heat before the video raises it.
    const double buzz = star.heat * effect.buzzFactor;
    shiftToward(star, stance, videoShift);
    star.heat = roundTo2(std::min(topScore, star.heat * effect.heatMultiplier));
    return buzz;
}

// It is scored out of as many parts as a call-out, so a man alone reaches 15 at most.
double rateSpeech(Random& random, Wrestler& speaker, Tactics stance) {
    const double psych = perform(random, speaker, stance, speechShift);
    // Psych 12, heat 16 and charisma 14 give (24 + 16 + 42) / 8 = 10.25. His heat then drops
    // towards that, to about 13.1, so a speech can cost a popular man some buzz.
    const double buzz = (psych * 2 + speaker.heat + speaker.charisma * 3) / 8;
    takeShare(speaker, buzz);
    return buzz;
}

double rateCallOut(GameState& game, Random& random, const BookedSegment& segment) {
    const MatchWrestler& booking = segment.matchWrestler[1];
    Wrestler& speaker = game.wrestler[booking.license];
    Wrestler& rival = game.wrestler[segment.bookedOutsideAttacker];
    // Contrast and feud are read before the performances, which shift both men's alignment.
    const double contrast = faceHeelScore(speaker, rival);
    const double feud = calcFeudHeat(game, booking.license, segment.bookedOutsideAttacker);
    const double speakerPsych = perform(random, speaker, booking.tactics, callerShift);
    const double rivalPsych = perform(random, rival, segment.outsideTactics, calledOutShift);
    const double heat = mean(speaker.heat, rival.heat);
    const double charisma = mean(speaker.charisma, rival.charisma);
    // The parts weigh 2 + 1 + 1 + 1 + 3 = 8, so this is a true average: if each part scores 20, so
    // does the call-out.
    const double buzz = (mean(speakerPsych, rivalPsych) * 2 + contrast + feud + heat + charisma * 3) / 8;

    // The winner moves towards the full buzz, the loser towards a share scaled by his own psych
    // score.
    const bool speakerWins = segment.bookedWinner == Winner::red;
    takeShare(speaker, speakerWins ? buzz : scaleLoserHeat(buzz, speakerPsych));
    takeShare(rival, speakerWins ? scaleLoserHeat(buzz, rivalPsych) : buzz);
    return buzz;
}

double ratePromo(GameState& game, Random& random, const BookedSegment& segment) {
    const MatchWrestler& booking = segment.matchWrestler[1];
    Wrestler& speaker = game.wrestler[booking.license];
    // Leaves before the feud is recorded, so a video does nothing for a feud.
    if (segment.promoKind == PromoKind::videoPromo) return rateVideo(speaker, booking.tactics);

    const double buzz = isCallOut(segment.promoKind) ? rateCallOut(game, random, segment)
                                                     : rateSpeech(random, speaker, booking.tactics);
    // A speech about a rival who is absent tonight still counts for the feud.
    if (segment.bookedOutsideAttacker != nobody) {
        recordFeudSegment(game, booking.license, segment.bookedOutsideAttacker, buzz);
    }
    return buzz;
}

} // namespace

int promoCharacterScore(const Wrestler& wrestler, Tactics stance) {
    const double appeal = stance == Tactics::heel ? mean(wrestler.monsterRating, wrestler.naturalHeel)
                                                  : mean(wrestler.goodLooks, wrestler.heroRating);
    // In character, an appeal of 12 gives 17; out of character, 17 - 10 = 7.
    return firstAbove(characterByAppeal, appeal, 10) - (isInCharacter(wrestler, stance) ? 0 : outOfCharacterPenalty);
}

void runPromo(GameState& game, Random& random) {
    BookedSegment& segment = game.segmentRunning();
    // Settled only now because it depends on whether the rival is booked tonight. A video keeps
    // its kind; any other is replaced, whatever it was booked as.
    if (segment.promoKind != PromoKind::videoPromo) segment.promoKind = resolvePromoKind(game, segment);
    // Must be set before ratePromo, where a call-out shares out its heat by the winner.
    segment.bookedWinner = segment.promoKind == PromoKind::callsOutAndIsAttacked ? Winner::outside : Winner::red;
    game.matchHeat = roundTo2(ratePromo(game, random, segment));
    segment.textMatchResult = markedName(game.wrestler[segment.matchWrestler[1].license]);
    segment.textMatchResultExtra = "-";
}

} // namespace belltime
