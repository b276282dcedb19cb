/*
 * Builds, for four wrestling styles, the list of moves open to an attacker for each pairing of his
 * position with the defender's. Each style is the shared basics with one speciality appended, so a
 * speciality can add moves or weight to a pairing but can take nothing away. A pairing that both
 * leave empty gets the single move regroup, so no list ends up empty. The lists hold bare move
 * numbers, the same ones that place the rows of the move table. Nothing here reads that table, so
 * the two can be filled in either order.
 */
#include "scripts/shell/rules/move_sets.h"

#include "scripts/shell/rules/moves.h"

namespace belltime {
namespace {

using enum Move;
using enum Position;

// What a wrestler may try from where he is, against a man where that man is. Every entry is as likely as the next, so
// a move may be listed more than once, and the share of holds decides how many matches end by submission. After a
// change, look at the benchmark's figures.
struct Offer {
    // Both positions are those before the move. Where it leaves the men is written in the move's
    // own row.
    Position attacker;
    Position defender;
    // Weight comes from repeats, so this can't become a set, and a duplicate isn't to be tidied
    // away.
    std::vector<Move> moves;
};
using Repertoire = std::vector<Offer>;

// clang-format off
Repertoire basics() {
    // Every style starts from this list, so a change here shifts all four. Against a man on the
    // mat there are 19 entries: pullUp is 6 of them and beckonUp 3, so 9 in 19 bring him to his
    // feet. No hold is listed, which leaves submissions to the specialities. Some pairings are
    // missing, such as running against turnbuckleTop, and end up with regroup.
    return {
        {standing, standing,               {bootToGut, thrustKick, whipToRopes, whipToRopes, runAtStanding,
                                            whipToCorner, bodySlam}},
        {standing, running,                {knifeEdgeChop, kneeLift, backBodyDrop, hipToss, backElbow}},
        {standing, onMat,                  {climbAboveFallen, climbAboveFallen, runAtFallen, runAtFallen, pullUp,
                                            pullUp, pullUp, pullUp, pullUp, pullUp, beckonUp, beckonUp, beckonUp, stomp,
                                            elbowDrop, kneeDrop, legDrop, stompOnKnee, kickToSpine}},
        {standing, inCorner,               {walkToCorner, runningKnee}},
        {standing, turnbuckleTop,          {joinOnTop, dumpFromTop}},
        {standing, outsideStanding,        {goOutside, letBackIn}},
        {standing, outsideOnFloor,         {goOutsideToFallen, waitForRise}},
        {running, standing,                {flyingForearm}},
        {running, running,                 {flyingForearm, lariat}},
        {running, onMat,                   {runningLegDrop}},
        {running, inCorner,                {cornerSplash, runningKnee}},
        {running, outsideStanding,         {baseballSlide}},
        {running, outsideOnFloor,          {goOutsideToFallen}},
        {onMat, standing,                  {getUp}},
        {onMat, running,                   {getUp}},
        {onMat, onMat,                     {getUpBesideFallen}},
        {inCorner, standing,               {leaveCorner}},
        {inCorner, onMat,                  {leaveCornerToFallen}},
        {inCorner, inCorner,               {cornerChops, whipToRopes}},
        {turnbuckleTop, standing,          {axeHandle}},
        {turnbuckleTop, running,           {axeHandle, climbDown}},
        {turnbuckleTop, onMat,             {flyingElbow}},
        {turnbuckleTop, turnbuckleTop,     {superplex, dumpFromTop}},
        {turnbuckleTop, outsideStanding,   {diveToFloor}},
        {turnbuckleTop, outsideOnFloor,    {goOutsideToFallen}},
        {outsideStanding, standing,        {climbIn}},
        {outsideStanding, running,         {climbIn}},
        {outsideStanding, turnbuckleTop,   {climbInToPerched}},
        {outsideStanding, outsideStanding, {climbInAlone, rollBackIn, rollBackIn, ringsideChop, ringsideCharge,
                                            floorSlam, floorClothesline}},
        {outsideStanding, outsideOnFloor,  {leaveOnFloor, rollBackIn, rollBackIn, pullUpOutside, pullUpOutside,
                                            pullUpOutside, pullUpOutside, floorStomp}},
        {outsideOnFloor, standing,         {climbIn}},
        {outsideOnFloor, running,          {climbIn}},
        {outsideOnFloor, turnbuckleTop,    {climbInToPerched}},
        {outsideOnFloor, outsideStanding,  {getUpOutside}},
        {outsideOnFloor, outsideOnFloor,   {getUpOutsideFirst}},
    };
}

// Fists, boots and power.
Repertoire brawling() {
    // For two standing men these 31 entries join 7 from the basics, 38 in all. shoulderBarge and
    // clotheslineOverTop are written twice here, 2 in 38 each; runAtStanding and whipToCorner
    // reach the same weight by being in both lists. The holds are sleeper and bearHug against a
    // running man, 2 of 16 entries with the basics, and camelClutch against a fallen one, 1 of 27.
    return {
        {standing, standing,               {headbutt, rightHand, uppercut, knifeEdgeChop, kneeLift, kickToThigh,
                                            clubToBack, bodyPunches, atomicDrop, shoulderBarge, shoulderBarge,
                                            shortClothesline, haymaker, bigBoot, clotheslineOverTop, clotheslineOverTop,
                                            runAtStanding, lariat, runningTackle, whipToCorner, verticalSuplex, ddt,
                                            piledriver, powerbomb, chokeslam, sidewalkSlam, fallawaySlam, neckbreaker,
                                            backbreaker, gutbuster, facebuster}},
        {standing, running,                {rightHand, bootToGut, atomicDrop, bigBoot, powerslam, spinebuster, lariat,
                                            sidewalkSlam, pressSlam, sleeper, bearHug}},
        {standing, onMat,                  {climbAboveFallen, runAtFallen, pullUp, pullUp, fistDrop, bigSplash,
                                            bigSplash, camelClutch}},
        {standing, inCorner,               {cornerSplash, cornerSplash, overheadThrow, watchCollapse}},
        {standing, turnbuckleTop,          {slamOffTop}},
        {running, standing,                {shoulderBarge, bigBoot, lariat, runningTackle}},
        {running, onMat,                   {kneeDrop, bigSplash}},
        {inCorner, standing,               {lariat, bigBoot}},
        {inCorner, onMat,                  {climbAboveFallen}},
        {inCorner, inCorner,               {shortClothesline, whipToRopes, bulldog, liftOntoTop, shoulderThrust,
                                            cornerPunches, regroup, ddt, sidewalkSlam}},
        {turnbuckleTop, standing,          {climbDown}},
        {turnbuckleTop, onMat,             {flyingKneeDrop, divingHeadbutt}},
        {outsideStanding, outsideStanding, {ringsidePunch, ringsideForearm, floorSuplex}},
        {outsideStanding, outsideOnFloor,  {floorElbowDrop}},
    };
}

// Suplexes, and work on a limb for the hold that follows.
Repertoire matWrestling() {
    // Seven entries here are holds, more than in any other speciality. Against a fallen man they
    // are 4 of 26 once the basics' 19 are counted, so trimming the basics there would raise the
    // share of submissions too. kneeBar is also listed against a running man; its row leaves him
    // on the mat in either case.
    return {
        {standing, standing,               {chopToThroat, forearm, uppercut, knifeEdgeChop, kickToThigh,
                                            elbowToShoulder, shoulderBarge, dropkick, legSweep, verticalSuplex,
                                            snapSuplex, germanSuplex, bellyToBelly, fishermanSuplex, ddt, neckbreaker,
                                            backbreaker, shoulderBreaker, brainbuster, russianLegSweep, armDrag,
                                            dragonScrew, abdominalStretch}},
        {standing, running,                {bellyToBelly, tiltAWhirl, armDrag, powerslam, kneeBar}},
        {standing, onMat,                  {pullUp, stompOnArm, lowDropkick, figureFour, armbar, crossface, kneeBar}},
        {standing, inCorner,               {waitForStagger}},
        {running, standing,                {bulldog, neckbreaker}},
        {running, onMat,                   {lowDropkick, kneeDrop}},
        {inCorner, standing,               {legSweep}},
        {inCorner, inCorner,               {liftOntoTop, shoulderThrust, cornerKicks, regroup, snapSuplex, hammerlock}},
        {turnbuckleTop, standing,          {missileDropkick, climbDown}},
        {turnbuckleTop, onMat,             {divingHeadbutt, flyingKneeDrop}},
        {turnbuckleTop, turnbuckleTop,     {topRopeBackSuplex}},
        {outsideStanding, outsideStanding, {ringsidePunch, floorSuplex}},
    };
}

// Kicks, speed and the top rope.
Repertoire flying() {
    // climbAboveStanding and climbAboveRingside are listed in this repertoire alone. thrustKick is
    // in the basics as well, so it counts 2 in 25 between standing men. The basics give a running
    // man only baseballSlide against one standing outside, so suicideDive becomes one choice in
    // two. The holds are just octopusHold and surfboard.
    return {
        {standing, standing,               {chopToThroat, forearm, knifeEdgeChop, kickToThigh, spinningBackKick,
                                            thrustKick, dropkick, superkick, enzuigiri, spinningHeelKick, legSweep,
                                            dropkickOverTop, climbAboveStanding, facebuster, armDrag, hurricanrana,
                                            headscissors, octopusHold}},
        {standing, running,                {dropkick, spinningHeelKick, hurricanrana, armDrag}},
        {standing, onMat,                  {climbAboveFallen, letEscape, standingMoonsault, lowDropkick, surfboard}},
        {standing, inCorner,               {cornerSplash, monkeyFlip}},
        {standing, outsideStanding,        {suicideDive, plancha, baseballSlide, climbAboveRingside}},
        {running, standing,                {headscissors, hurricanrana, spinningHeelKick, bulldog}},
        {running, onMat,                   {runningSenton, lowDropkick}},
        {running, outsideStanding,         {suicideDive}},
        {onMat, onMat,                     {springUp}},
        {inCorner, standing,               {climbAboveStanding, tornadoDdt}},
        {inCorner, onMat,                  {climbAboveFallen}},
        {inCorner, inCorner,               {cornerKicks, tornadoDdt, liftOntoTop}},
        {turnbuckleTop, standing,          {missileDropkick, flyingCrossBody, flyingClothesline}},
        {turnbuckleTop, onMat,             {frogSplash, moonsault, corkscrewSenton}},
        {turnbuckleTop, turnbuckleTop,     {topRopeHurricanrana}},
        {outsideStanding, outsideStanding, {floorHeadscissors}},
    };
}

// Something of everything.
Repertoire allRoundWrestling() {
    // Against a fallen man this adds 5 entries to the basics' 19, so bostonCrab and ankleLock are
    // 2 in 24; sleeper is the only other hold. From the top rope above a fallen man,
    // climbDownToFallen is 1 of 5 entries, counting flyingElbow from the basics.
    return {
        {standing, standing,               {forearm, elbowToHead, rightHand, uppercut, knifeEdgeChop, kneeLift,
                                            shoulderBarge, shortClothesline, dropkick, superkick, enzuigiri,
                                            clotheslineOverTop, verticalSuplex, germanSuplex, ddt, piledriver,
                                            powerbomb, neckbreaker, russianLegSweep, dragonScrew}},
        {standing, running,                {dropkick, powerslam, spinebuster, superkick, sleeper}},
        {standing, onMat,                  {letEscape, standingMoonsault, lowDropkick, bostonCrab, ankleLock}},
        {standing, inCorner,               {cornerSplash, monkeyFlip, waitForStagger, watchCollapse}},
        {standing, turnbuckleTop,          {slamOffTop}},
        {standing, outsideStanding,        {plancha, baseballSlide}},
        {running, standing,                {lariat, runningTackle, bulldog}},
        {running, onMat,                   {runningSenton, kneeDrop}},
        {inCorner, onMat,                  {climbAboveFallen}},
        {inCorner, inCorner,               {liftOntoTop, shoulderThrust}},
        {turnbuckleTop, standing,          {flyingClothesline, flyingCrossBody}},
        {turnbuckleTop, onMat,             {frogSplash, moonsault, divingHeadbutt, climbDownToFallen}},
        {turnbuckleTop, turnbuckleTop,     {topRopeBackSuplex, topRopeHurricanrana}},
        {outsideStanding, outsideStanding, {ringsidePunch, floorSuplex}},
        {outsideStanding, outsideOnFloor,  {floorElbowDrop}},
    };
}
// clang-format on

using Cells = ByPosition<ByPosition<std::vector<int>>>;

// Appends and never replaces, so the weights of successive repertoires add up. For a brawler over
// a fallen man, the basics bring 19 entries with 6 of pullUp, then brawling brings 8 with 2 more,
// which makes pullUp 8 in 27.
void learn(Cells& cells, const Repertoire& repertoire) {
    for (const Offer& offer : repertoire) {
        for (const Move move : offer.moves) cells[offer.attacker][offer.defender].push_back(static_cast<int>(move));
    }
}

// Where neither can get at the other, both go back to the centre of the ring.
void fillGapsWithRegrouping(Cells& cells) {
    // regroup suits any pairing because its row leaves both men standing, wherever they began. It
    // is the way on from onMat against inCorner, for example, which no repertoire covers.
    for (auto& byDefender : cells) {
        for (std::vector<int>& cell : byDefender) {
            if (cell.empty()) cell.push_back(static_cast<int>(regroup));
        }
    }
}

// The order of the two learn calls affects only the order within a list, not how often a move
// stands in it.
Cells basicsWith(const Repertoire& speciality) {
    Cells cells;
    learn(cells, basics());
    learn(cells, speciality);
    // This has to come last. Run any earlier, it would leave regroup as a rival entry in a pairing
    // that a later repertoire then filled.
    fillGapsWithRegrouping(cells);
    return cells;
}

} // namespace

// Each line assigns a whole set, so a second call replaces the lists and doesn't double their
// weights. A Style with no line here keeps whatever the table already held.
void defineMoveSets(StaticTables& tables) {
    tables.moveSet[Style::brawler] = basicsWith(brawling());
    tables.moveSet[Style::technician] = basicsWith(matWrestling());
    tables.moveSet[Style::flyer] = basicsWith(flying());
    tables.moveSet[Style::allRounder] = basicsWith(allRoundWrestling());
}

} // namespace belltime
