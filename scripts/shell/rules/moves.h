/*
 * Numbers the wrestling moves so that a `Move` can serve as a row number in `moveData`, which
 * defineMoves has to do with through the `StaticTables` it is given. The numbering starts at 1, so
 * a zero-initialised `Move` matches none of the names. Five groups open with a written number and
 * the later ones simply count on, so the order of the names is part of the data.
 */
#pragma once

#include "scripts/shell/state/static_tables.h"

namespace belltime {

// Every move, by its row of `moveData`.
// clang-format off
enum class Move {
    // Toe to toe.
    chopToThroat = 1, forearm, headbutt, elbowToHead, rightHand, uppercut, knifeEdgeChop, bootToGut, kneeLift,
    kickToThigh, clubToBack, elbowToShoulder, spinningBackKick, bodyPunches, atomicDrop, shoulderBarge, thrustKick,
    // This group fills rows 1 to 27. One more name here would also take 28, the number of
    // `climbAboveFallen`, and C++ lets two enumerators share a value without complaint.
    shortClothesline, haymaker, bigBoot, dropkick, superkick, enzuigiri, spinningHeelKick, legSweep, clotheslineOverTop,
    dropkickOverTop,

    // The top turnbuckle.
    climbAboveFallen = 28, climbAboveStanding, climbAboveRingside, flyingElbow, flyingKneeDrop, frogSplash, moonsault,
    corkscrewSenton, divingHeadbutt, axeHandle, flyingClothesline, missileDropkick, flyingCrossBody, superplex,
    topRopeHurricanrana, topRopeBackSuplex, diveToFloor,

    // Off the ropes.
    whipToRopes = 45, runAtStanding, runAtFallen, backBodyDrop, powerslam, spinebuster, hipToss, tiltAWhirl, backElbow,
    lariat, runningTackle, flyingForearm, bulldog, runningLegDrop, runningSenton,

    // The corner.
    cornerChops = 60, leaveCorner, leaveCornerToFallen, liftOntoTop, shoulderThrust, cornerPunches, cornerKicks,
    whipToCorner, walkToCorner, cornerSplash, runningKnee, monkeyFlip, tornadoDdt, overheadThrow, waitForStagger,
    watchCollapse, dumpFromTop,

    // Getting up, getting down, getting out and getting back in.
    regroup = 77, pullUp, beckonUp, joinOnTop, getUp, getUpBesideFallen, springUp, climbDown, climbDownToFallen,
    letEscape, goOutside, goOutsideToFallen, waitForRise, letBackIn, climbIn, climbInToPerched, climbInAlone,
    leaveOnFloor, rollBackIn, pullUpOutside, getUpOutside, getUpOutsideFirst,

    // Throws.
    bodySlam, verticalSuplex, snapSuplex, germanSuplex, bellyToBelly, fishermanSuplex, ddt, piledriver, powerbomb,
    // `bodySlam` counts on from `getUpOutsideFirst`, 98, and so is 99. From the throws down no
    // group has a written number, so a name put in here shifts each later one by a row.
    chokeslam, sidewalkSlam, pressSlam, fallawaySlam, neckbreaker, backbreaker, gutbuster, shoulderBreaker, brainbuster,
    facebuster, russianLegSweep, armDrag, dragonScrew, hurricanrana, headscissors, slamOffTop,

    // On a fallen man.
    stomp, elbowDrop, kneeDrop, legDrop, fistDrop, bigSplash, standingMoonsault, stompOnArm, stompOnKnee, kickToSpine,
    lowDropkick,

    // Holds.
    sleeper, bearHug, abdominalStretch, hammerlock, octopusHold, bostonCrab, figureFour, armbar, ankleLock, camelClutch,
    crossface, surfboard, kneeBar,

    // Ringside.
    suicideDive, plancha, baseballSlide, ringsidePunch, ringsideChop, ringsideCharge, ringsideForearm, floorSlam,
    // The last name, `floorElbowDrop`, comes to 160.
    floorSuplex, floorClothesline, floorHeadscissors, floorStomp, floorElbowDrop,
};
// clang-format on

void defineMoves(StaticTables& tables);

} // namespace belltime
