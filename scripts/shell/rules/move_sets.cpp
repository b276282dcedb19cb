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
    Position attacker;
    Position defender;
    std::vector<Move> moves;
};
using Repertoire = std::vector<Offer>;

// clang-format off
Repertoire basics() {
    return {
        {standing, standing,               {chopToThroat, forearm, bootToGut, bodySlam, whipToRopes, whipToCorner}},
        {standing, running,                {backElbow, backBodyDrop, hipToss}},
        {standing, onMat,                  {pullUp, pullUp, beckonUp, stomp, elbowDrop}},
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
        {onMat, inCorner,                  {getUpFacingCorner}},
        {onMat, outsideStanding,           {getUpFacingRingside}},
        {onMat, outsideOnFloor,            {getUpFacingFloor}},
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
        {outsideStanding, onMat,           {climbInToFallen}},
        {outsideStanding, turnbuckleTop,   {climbInToPerched}},
        {outsideStanding, outsideStanding, {rollBackIn, ringsideChop, guardRailWhip}},
        {outsideStanding, outsideOnFloor,  {rollBackIn, leaveOnFloor, pullUpOutside, floorStomp}},
        {outsideOnFloor, standing,         {climbIn}},
        {outsideOnFloor, running,          {climbIn}},
        {outsideOnFloor, onMat,            {climbInToFallen}},
        {outsideOnFloor, turnbuckleTop,    {climbInToPerched}},
        {outsideOnFloor, outsideStanding,  {getUpOutside}},
        {outsideOnFloor, outsideOnFloor,   {getUpOutsideFirst}},
    };
}

// Fists, boots and power.
Repertoire brawling() {
    return {
        {standing, standing,               {headbutt, elbowToHead, rightHand, kneeLift, clubToBack, bodyPunches,
                                            atomicDrop, shoulderBarge, shortClothesline, haymaker, bigBoot, ddt,
                                            verticalSuplex, piledriver, powerbomb, chokeslam, sidewalkSlam, pressSlam,
                                            fallawaySlam, backbreaker, gutbuster, clotheslineOverTop, runAtStanding}},
        {standing, running,                {bigBoot, lariat, powerslam, spinebuster, sidewalkSlam, bearHug}},
        {standing, onMat,                  {kneeDrop, legDrop, fistDrop, stompOnKnee, bigSplash, runAtFallen,
                                            climbAboveFallen, camelClutch}},
        {standing, inCorner,               {cornerSplash, bealThrow, watchCollapse}},
        {standing, turnbuckleTop,          {slamOffTop}},
        {running, standing,                {lariat, runningTackle, bigBoot}},
        {running, onMat,                   {bigSplash, elbowDrop}},
        {inCorner, standing,               {lariat, bigBoot}},
        {inCorner, onMat,                  {climbAboveFallen}},
        {inCorner, inCorner,               {cornerPunches, shoulderThrust, shortClothesline, liftOntoTop}},
        {turnbuckleTop, standing,          {climbDown}},
        {turnbuckleTop, onMat,             {flyingKneeDrop}},
        {outsideStanding, outsideStanding, {ringsidePunch, ringPostSmash, floorSlam, floorClothesline, climbInAlone}},
        {outsideStanding, outsideOnFloor,  {floorElbowDrop}},
    };
}

// Suplexes, and work on a limb for the hold that follows.
Repertoire matWrestling() {
    return {
        {standing, standing,               {uppercut, knifeEdgeChop, kickToThigh, elbowToShoulder, atomicDrop,
                                            verticalSuplex, snapSuplex, germanSuplex, bellyToBelly, fishermanSuplex,
                                            neckbreaker, backbreaker, shoulderBreaker, brainbuster, russianLegSweep,
                                            armDrag, dragonScrew, legSweep, runAtStanding, abdominalStretch}},
        {standing, running,                {bellyToBelly, tiltAWhirl, armDrag, powerslam, kneeBar}},
        {standing, onMat,                  {kneeDrop, stompOnArm, stompOnKnee, kickToSpine, climbAboveFallen,
                                            runAtFallen, legDrop, figureFour, armbar, crossface}},
        {standing, inCorner,               {waitForStagger}},
        {running, standing,                {bulldog, neckbreaker}},
        {running, onMat,                   {lowDropkick, kneeDrop}},
        {inCorner, standing,               {legSweep}},
        {inCorner, inCorner,               {shoulderThrust, cornerKicks, snapSuplex, liftOntoTop, hammerlock}},
        {turnbuckleTop, standing,          {missileDropkick, climbDown}},
        {turnbuckleTop, onMat,             {divingHeadbutt, flyingKneeDrop}},
        {turnbuckleTop, turnbuckleTop,     {topRopeBackSuplex}},
        {outsideStanding, outsideStanding, {floorSuplex}},
    };
}

// Kicks, speed and the top rope.
Repertoire flying() {
    return {
        {standing, standing,               {knifeEdgeChop, kickToThigh, spinningBackKick, thrustKick, dropkick,
                                            superkick, enzuigiri, spinningHeelKick, legSweep, facebuster, armDrag,
                                            hurricanrana, headscissors, dropkickOverTop, runAtStanding,
                                            climbAboveStanding, octopusHold}},
        {standing, running,                {dropkick, spinningHeelKick, hurricanrana, armDrag}},
        {standing, onMat,                  {legDrop, lowDropkick, kickToSpine, standingMoonsault, runAtFallen,
                                            climbAboveFallen, letEscape, surfboard}},
        {standing, inCorner,               {cornerSplash, monkeyFlip}},
        {standing, outsideStanding,        {suicideDive, plancha, baseballSlide, climbAboveRingside}},
        {running, standing,                {headscissors, hurricanrana, spinningHeelKick, bulldog}},
        {running, onMat,                   {runningSenton, lowDropkick}},
        {running, outsideStanding,         {suicideDive}},
        {inCorner, standing,               {climbAboveStanding, tornadoDdt}},
        {inCorner, onMat,                  {climbAboveFallen}},
        {inCorner, inCorner,               {cornerKicks, tornadoDdt, liftOntoTop}},
        {turnbuckleTop, standing,          {missileDropkick, flyingCrossBody, flyingClothesline}},
        {turnbuckleTop, onMat,             {frogSplash, moonsault, corkscrewSenton}},
        {turnbuckleTop, turnbuckleTop,     {topRopeHurricanrana}},
        {outsideStanding, outsideStanding, {floorHeadscissors, climbInAlone}},
    };
}

// Something of everything.
Repertoire allRoundWrestling() {
    return {
        {standing, standing,               {elbowToHead, rightHand, uppercut, knifeEdgeChop, kneeLift, thrustKick,
                                            shortClothesline, dropkick, superkick, enzuigiri, verticalSuplex,
                                            germanSuplex, ddt, piledriver, powerbomb, neckbreaker, russianLegSweep,
                                            dragonScrew, clotheslineOverTop, runAtStanding}},
        {standing, running,                {dropkick, powerslam, spinebuster, superkick, sleeper}},
        {standing, onMat,                  {kneeDrop, legDrop, stompOnKnee, kickToSpine, runAtFallen, climbAboveFallen,
                                            letEscape, bostonCrab, ankleLock}},
        {standing, inCorner,               {cornerSplash, monkeyFlip, waitForStagger, watchCollapse}},
        {standing, turnbuckleTop,          {slamOffTop}},
        {standing, outsideStanding,        {plancha, baseballSlide}},
        {running, standing,                {lariat, runningTackle, bulldog}},
        {running, onMat,                   {runningSenton, elbowDrop}},
        {inCorner, onMat,                  {climbAboveFallen}},
        {inCorner, inCorner,               {liftOntoTop, shoulderThrust}},
        {turnbuckleTop, standing,          {flyingClothesline, flyingCrossBody}},
        {turnbuckleTop, onMat,             {frogSplash, moonsault, divingHeadbutt, climbDownToFallen}},
        {turnbuckleTop, turnbuckleTop,     {topRopeBackSuplex, topRopeHurricanrana}},
        {outsideStanding, outsideStanding, {ringsidePunch, floorSuplex, floorClothesline}},
        {outsideStanding, outsideOnFloor,  {floorElbowDrop}},
    };
}
// clang-format on

using Cells = ByPosition<ByPosition<std::vector<int>>>;

void learn(Cells& cells, const Repertoire& repertoire) {
    for (const Offer& offer : repertoire) {
        for (const Move move : offer.moves) cells[offer.attacker][offer.defender].push_back(static_cast<int>(move));
    }
}

// Where neither can get at the other, both go back to the centre of the ring.
void fillGapsWithRegrouping(Cells& cells) {
    for (auto& byDefender : cells) {
        for (std::vector<int>& cell : byDefender) {
            if (cell.empty()) cell.push_back(static_cast<int>(regroup));
        }
    }
}

Cells basicsWith(const Repertoire& speciality) {
    Cells cells;
    learn(cells, basics());
    learn(cells, speciality);
    fillGapsWithRegrouping(cells);
    return cells;
}

} // namespace

void defineMoveSets(StaticTables& tables) {
    tables.moveSet[Style::brawler] = basicsWith(brawling());
    tables.moveSet[Style::technician] = basicsWith(matWrestling());
    tables.moveSet[Style::flyer] = basicsWith(flying());
    tables.moveSet[Style::allRounder] = basicsWith(allRoundWrestling());
}

} // namespace belltime
