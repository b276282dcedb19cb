/*
 * Decides whether an outsider is booked to interfere in a singles match, and plays his part while
 * it runs. Booking names the outsider and his target; he then waits in the back, comes to
 * ringside, and strikes once when the target is on top. What he has done so far is kept in the
 * card's slot as the type of run-in, which the match rating reads later. A strike either ends the
 * match by disqualification or hands the initiative to the target's opponent.
 */
#include "scripts/match/rules/run_ins.h"

#include "scripts/match/rules/commentator.h"
#include "scripts/match/rules/exchanges.h"
#include "scripts/match/rules/incidents.h"
#include "scripts/match/rules/ring.h"
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/numbers.h"

#include <algorithm>

namespace belltime {
namespace {

constexpr int topOfRoster = 10;
constexpr int minutesOfPatience = 3;
constexpr int strikeDamage = 500;

constexpr std::string_view rivalsEntrance = "What's this... <outsider> is coming down to ringside! <target> had better "
                                            "keep one eye on the outside of the ring.";
constexpr std::string_view strangersEntrance =
    "Hey, it's <outsider> coming down to ringside! He has no business being out here. What's he up to?";

constexpr Foul strikeFromOutside{
    .unseen = {60, "What the hell! <outsider> just took something from his tights and cracked <target> in the head "
                   "with it! And the referee didn't see a thing!"},
    .seen = {30,
             "What the hell! <outsider> just took something from his tights and cracked <target> in the head with "
             "it... and the referee's calling for the disqualification! That was a dirty move!",
             true},
    .noDQ = {20, "What the hell! <outsider> just took something from his tights and cracked <target> in the head with "
                 "it! There's nothing that the referee can do though, as this is a \"No DQ\" match!"},
};

constexpr std::string_view noteOfAttack = "<outsider> came to ringside and attacked <target> during the match.";
constexpr std::string_view noteOfDQ = "<outsider> attacked <target> during the match, causing the DQ.";

bool isHeel(const Wrestler& wrestler) {
    // A face index of -2 is still not heel enough; -3 is.
    return wrestler.faceIndex < -2;
}

void bookRunIn(MatchState& match, WrestlerId outsider, Corner target) {
    match.segment.bookedOutsideAttacker = outsider;
    match.segment.bookedAttackTarget = target;
    // The state starts out as gone, so an outsider can appear only after this booking.
    match.outsideAttackerState = OutsideAttackerState::notCome;
}

// A saved game may hold a grudge that goes only one way, and no man runs in on his own match.
bool isGrudgeMatch(const MatchState& match) {
    return match.legalMan(Corner::blue).rival == match.red.index ||
           match.legalMan(Corner::red).rival == match.blue.index;
}

bool isHeelOnCard(const World& world, WrestlerId id) {
    // Nobody has to be ruled out before the id is used to look up a wrestler.
    return id != nobody && world.wrestler[id].matchBooked && isHeel(world.wrestler[id]);
}

// A star heel with no part in the match goes after the bigger babyface.
void tryTopOfRoster(MatchState& match) {
    const GameState& game = match.game;
    // A place among the first ten, or among the whole roster if it is smaller.
    const Place place{match.random.between(1, std::min(game.fed[game.activeFed].wrestlers, topOfRoster))};
    const WrestlerId star = wrestlerAt(game, game.activeFed, place);
    // The draw is made once: if it falls on a man in the match, an injured one or one who is no
    // heel, there is no run-in from the top of the roster.
    if (star == match.red.index || star == match.blue.index) return;
    if (game.wrestler[star].isInjured || !isHeel(game.wrestler[star])) return;

    const int red = match.legalMan(Corner::red).faceIndex;
    const int blue = match.legalMan(Corner::blue).faceIndex;
    // At least one man must have a face index above zero. With red at 4 and blue at 7 the target
    // is blue, and a tie goes to red.
    if (std::max(red, blue) > 0) bookRunIn(match, star, red >= blue ? Corner::red : Corner::blue);
}

double targetsEnergyRatio(const MatchState& match) {
    const Corner target = match.segment.bookedAttackTarget;
    // Above 1 the target is the fresher man: 88 against 80 gives 1.1. The energy floor kept by the
    // ring's steps keeps the divisor above zero.
    return match.legalMan(target).energy / match.legalMan(opposite(target)).energy;
}

// He stays in the back while the match is young and even.
bool comesDown(const MatchState& match) {
    const double ratio = targetsEnergyRatio(match);
    // An uneven match brings him down at once: a target at 84 against 80 is exactly 1.05 and not
    // yet enough, while 70 against 80 is 0.875 and is. After three minutes he comes regardless.
    return ratio > 1.05 || ratio < 0.9 || match.game.roundMins >= minutesOfPatience;
}

void comeToRingside(MatchState& match) {
    BookedSegment& segment = match.segment;
    const bool isRival = match.legalMan(segment.bookedAttackTarget).rival == segment.bookedOutsideAttacker;
    say(match, Corner::none, {isRival ? rivalsEntrance : strangersEntrance});
    // Merely turning up counts as a distraction; a later strike overwrites it. Until then the type
    // stays none, which is how the rating knows that he never came.
    segment.bookedRunInType = RunIn::distract;
    match.outsideAttackerState = OutsideAttackerState::waiting;
}

bool isTargetOnTop(const MatchState& match) {
    // The target must hold the initiative as well as the energy, and the strike relies on that: it
    // treats the attacking side as its victim.
    return match.attackerSide == match.segment.bookedAttackTarget && targetsEnergyRatio(match) > 1.1;
}

void floorTarget(MatchState& match, const Wrestler& outsider) {
    Side& side = match.attacking();
    Wrestler& target = match.attacker();
    side.position = match.countOutRunning() ? Position::outsideOnFloor : Position::onMat;
    // Refreshed before the hit, so that the target resists with the strength he has at his present
    // energy. The outsider hits with his full strength rating.
    calcEffectiveStats(match);
    takeHit(target, BodyPart::head, calcHit(strikeDamage, outsider, outsider.strength, target, side.stats.strength));
    // The hit may have taken the target below the energy floor.
    refreshEnergy(match);
}

void strike(MatchState& match) {
    Wrestler& outsider = match.game.wrestler[match.segment.bookedOutsideAttacker];
    const Incident& incident = judgeFoul(match, strikeFromOutside, outsider);
    match.segment.bookedRunInType = RunIn::attack;
    match.segment.textMatchResultExtra = withNames(match, incident.disqualifies ? noteOfDQ : noteOfAttack);
    // One strike is all he gets.
    match.outsideAttackerState = OutsideAttackerState::gone;

    floorTarget(match, outsider);
    outsider.heat = roundTo2(heatAfter(incident, outsider.heat));
    say(match, Corner::none, {incident.line});
    // The attacking side is still the target's here, so the man who was struck wins by
    // disqualification. Swapping the roles any earlier would give the match to his opponent.
    if (incident.disqualifies) return finishMatch(match, match.attackerSide, Finish::dq);

    spendTime(match, secondsInIncident);
    // The floored target loses the initiative, and the stats and differences are worked out for
    // the new attacker.
    swapRoles(match);
}

} // namespace

void pickOutsideAttacker(MatchState& match) {
    // Cleared before any early return, or the slot could keep an outsider from an earlier booking.
    match.segment.bookedOutsideAttacker = nobody;
    match.segment.bookedRunInType = RunIn::none;

    // The dice are rolled only for a singles match without a grudge, and 11 to 15 mean no run-in,
    // a third of the time.
    if (match.isTagMatch() || isGrudgeMatch(match) || match.random.between(1, 15) > 10) return;

    // Red's rival is asked first, so if both men have a heel rival on the card, red is the target.
    for (const Corner target : {Corner::red, Corner::blue}) {
        const WrestlerId rival = match.legalMan(target).rival;
        if (isHeelOnCard(match.game, rival)) return bookRunIn(match, rival, target);
    }
    tryTopOfRoster(match);
}

// Takes one turn for the outsider, and falls through to an ordinary move if he does nothing. Only
// a man who has not come yet or is waiting may be brought here, as the gone state is not tested
// for.
void runOutsideAttacker(MatchState& match) {
    if (match.outsideAttackerState == OutsideAttackerState::notCome) {
        if (comesDown(match)) return comeToRingside(match);
    } else if (isTargetOnTop(match)) {
        return strike(match);
    } else if (match.isWatched() && match.random.between(1, 10) == 7) {
        // A one in ten chance that takes the place of a move. An unwatched match does not even
        // roll for it, so the same seed can play out differently with a spectator.
        return say(match, Corner::none, {"<outsider> is prowling at ringside, keeping an eye on <target>."});
    }
    chooseMove(match);
}

} // namespace belltime
