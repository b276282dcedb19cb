/*
 * Decides whether the attacker plays to the crowd or cheats instead of wrestling. Both entry
 * points first roll against one of his ratings, and a failed roll goes to chooseMove. Otherwise an
 * Incident goes through playOut, which changes the crowd's heat, has it announced, and then ends
 * the match or spends time. A cheat goes through commit first, which places both men, deals the
 * damage and has the foul judged to find its Incident.
 */
#include "scripts/match/rules/tactics.h"

#include "scripts/match/rules/commentator.h"
#include "scripts/match/rules/exchanges.h"
#include "scripts/match/rules/incidents.h"
#include "scripts/match/rules/ring.h"

#include <algorithm>

namespace belltime {
namespace {

// With a referee more attentive than this, he cheats only if the match has no disqualification.
constexpr int mostLenientAttentiveness = 12;

constexpr Incident pose{30, "<attacker> poses for the crowd to get them behind him."};
constexpr Incident plea{20, "<attacker> leans on the ropes and asks the crowd to give him support."};
constexpr Incident challenge{10, "<attacker> points to <defender> and asks the fans if they want to see him beat him."};

constexpr Incident taunts[] = {
    {10, "<attacker> faces the crowd and blows his nose at them. That's foul behaviour!"},
    {10, "<attacker> flicks the sweat off his brow at <defender>, in what is a display of total disrespect."},
};

// The blow and its three possible outcomes, of which judgeFoul returns the one to play out. The
// defaults suit a blow to the head that puts the defender down.
struct Cheat {
    int damage = 0;
    BodyPart target = BodyPart::head;
    bool floorsHim = true;
    Foul foul;
};

constexpr Cheat foreignObject{
    .damage = 500,
    .foul = {
        .unseen = {60, "<attacker> takes a foreign object from his tights and cracks <defender> in the head with it! "
                       "And the referee didn't see a thing!"},
        .seen = {30,
                 "<attacker> takes a foreign object from his tights and cracks <defender> in the head with it... and "
                 "the referee's calling for the disqualification! That was a dirty move!",
                 true},
        .noDQ = {20, "<attacker> takes a foreign object from his tights and cracks <defender> in the head with it! "
                     "There's nothing that the referee can do though, as this is a \"No DQ\" match!"},
    }};

constexpr Cheat lowBlow{
    .damage = 400,
    .target = BodyPart::frontTorso,
    .foul = {
        .unseen = {50, "<attacker> catches <defender> right in the groin with an intentional low blow! And the referee "
                       "didn't see a thing!"},
        .seen = {30,
                 "<attacker> catches <defender> right in the groin with an intentional low blow... and the referee's "
                 "calling for the disqualification! That was a dirty move!",
                 true},
        .noDQ = {20, "<attacker> catches <defender> right in the groin with an intentional low blow! There's nothing "
                     "that the referee can do though, as this is a \"No DQ\" match!"},
    }};

// Unlike the two heavier cheats, being seen costs him only a warning, as the seen outcome doesn't
// disqualify.
constexpr Cheat choke{
    .damage = 200,
    .foul = {
        .unseen = {40, "<attacker> gets a chokehold on <defender> and squeezes his neck, but the referee didn't see a "
                       "thing!"},
        .seen = {20, "<attacker> gets a chokehold on <defender> and squeezes his neck. The referee gives him a warning "
                     "and tries to break the grip."},
        .noDQ = {15, "<attacker> gets a chokehold on <defender> and squeezes his neck. There's nothing that the "
                     "referee can do though, as this is a \"No DQ\" match!"},
    }};

// The seen text serves for a match without disqualification too, since in neither case does the
// referee do more than protest. The victim stays on his feet.
constexpr Cheat rake(std::string_view unseen, std::string_view seen) {
    return {.damage = 100, .floorsHim = false, .foul = {{40, unseen}, {20, seen}, {20, seen}}};
}

constexpr Cheat ropeRake =
    rake("<attacker> rakes the head of <defender> along the top rope! And the referee didn't see a thing!",
         "<attacker> rakes the head of <defender> along the top rope, as the referee begs him to stop!");

constexpr Cheat railRake =
    rake("<attacker> rakes the head of <defender> along the top of the guard rail! And the referee didn't see a thing!",
         "<attacker> rakes the head of <defender> along the top of the guard rail, as the referee begs him to stop!");

// A rating of 100 succeeds on rolls of 1 to 99, or 99 times in 150. A rating of 1 or less never
// does.
bool isTempted(MatchState& match, int rating) {
    return match.random.between(1, 150) < rating;
}

double energyRatio(const MatchState& match) {
    return match.attacker().energy / match.defender().energy;
}

bool daresToCheat(const MatchState& match) {
    return match.segment.noDQ || (match.refereeAttentiveness <= mostLenientAttentiveness && energyRatio(match) < 1);
}

// The further behind he is, the dirtier he gets, and sooner against his rival.
const Cheat& chooseCheat(MatchState& match) {
    // At 50 energy against 100 the ratio is 0.5, which is desperate against his rival (below 0.6)
    // but not against another man (below 0.4).
    const bool facesRival = match.attacker().rival == match.defending().index;
    const bool isDesperate = energyRatio(match) < (facesRival ? 0.6 : 0.4);
    // One toss serves both branches: it picks between the two heavy cheats if he is desperate, and
    // between a rake and the choke if he isn't.
    const bool heads = match.random.between(1, 2) == 1;
    if (isDesperate) return heads ? foreignObject : lowBlow;
    if (heads) return match.countOutRunning() ? railRake : ropeRake;
    return choke;
}

void playOut(MatchState& match, const Incident& incident) {
    match.attacking().crowdHeat = heatAfter(incident, match.attacking().crowdHeat);
    refreshEnergy(match);
    sayForAttacker(match, {incident.line});
    // The defender's corner is passed because the attacker is the one disqualified. Returning here
    // means that a finished match spends no more time.
    if (incident.disqualifies) return finishMatch(match, match.defending().corner, Finish::dq);
    spendTime(match, secondsInIncident);
}

void commit(MatchState& match, const Cheat& cheat) {
    // While a count-out is running the cheat happens outside the ring, so both men need the
    // outside positions.
    const Position up = match.countOutRunning() ? Position::outsideStanding : Position::standing;
    const Position down = match.countOutRunning() ? Position::outsideOnFloor : Position::onMat;
    placeWrestlers(match, up, cheat.floorsHim ? down : up);

    calcEffectiveStats(match);
    // The damage is dealt before the foul is judged, so the blow lands even when it costs him the
    // match.
    takeHit(match.defender(), cheat.target, calcAttackersHit(match, cheat.damage));
    playOut(match, judgeFoul(match, cheat.foul, match.attacker()));
}

} // namespace

void heelTactics(MatchState& match) {
    const Wrestler& heel = match.attacker();
    // The stronger of the two ratings drives the roll, so a high figure in either is enough.
    if (!isTempted(match, std::max(heel.monsterRating, heel.naturalHeel))) return chooseMove(match);
    // Tempted but not daring, he falls through to a harmless taunt.
    if (daresToCheat(match)) return commit(match, chooseCheat(match));
    playOut(match, match.random.pick(taunts));
}

void faceTactics(MatchState& match) {
    if (!isTempted(match, match.attacker().heroRating)) return chooseMove(match);
    const double ratio = energyRatio(match);
    if (ratio > 1) return playOut(match, pose);
    // A ratio of 0.5 gives the plea and 0.8 the challenge. Equal energy also gives the challenge,
    // since the pose needs a ratio above 1.
    playOut(match, ratio < 0.6 ? plea : challenge);
}

} // namespace belltime
