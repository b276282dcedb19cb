/*
 * Writes the move table: each move's name, the defences open against it, its damage, duration,
 * target, commentary lines and limits of size, and where it leaves both men. defineMoves empties
 * the table and runs nine functions, one for each family of moves, and the row helpers place every
 * entry by its move number. A row tells only where the men end. The positions a move may start
 * from are settled in the move sets, so the two have to agree. Shifting a row to another group
 * changes its ending, and with it what can follow.
 */
#include "scripts/shell/rules/moves.h"

#include "scripts/shell/rules/move_rows.h"

namespace belltime {
namespace {

using namespace moveRows;
using enum Move;
using enum Position;
using enum BodyPart;

// Attacks and holds are grouped by where they leave the attacker and the defender. The columns: move, name, defences,
// damage, seconds, target, commentary lines, and how many pounds heavier and inches taller the defender may be.
// Only a move that lifts or throws a man, or sends him flying, has a limit of weight. One that leaves both men where
// they were may come twice running, so it wants three lines. A name must also read in "goes for ..., but" and "nails
// him with ... that".
// clang-format off

void addBlows(MoveTable& table) {
    addAttacks(table, {standing, standing}, {
        {chopToThroat,       "a chop to the throat",        strike, 25,  5, head,       {1, 7},      any, 24},
        {forearm,            "a forearm to the head",       strike, 20,  5, head,       {1, 7},      any,  6},
        {headbutt,           "a headbutt",                  strike, 30,  5, head,       {1, 7},      any,  4},
        {elbowToHead,        "an elbow to the head",        strike, 25,  5, head,       {1, 7},      any,  1},
        {rightHand,          "a hard right hand",           strike, 40,  8, head,       {1, 5, 18},  any, 14},
        {uppercut,           "a European uppercut",         strike, 45,  8, head,       {7, 11, 18}, any, 12},
        {knifeEdgeChop,      "a knife-edge chop",           strike, 35,  8, frontTorso, {1, 7, 23}},
        {bootToGut,          "a boot to the midsection",    strike, 40,  8, frontTorso, {6, 7, 23}},
        {kneeLift,           "a knee to the ribs",          strike, 45,  8, frontTorso, {1, 7, 23},  any, 12},
        {kickToThigh,        "a kick to the thigh",         strike, 35,  8, legs,       {1, 6, 7}},
        {clubToBack,         "a clubbing blow to the back", strike, 40,  8, back,       {1, 6, 7}},
        {elbowToShoulder,    "an elbow to the shoulder",    strike, 35,  8, arms,       {1, 6, 7},   any, 12},
        {spinningBackKick,   "a spinning back kick",        strike, 45,  8, frontTorso, {1, 6, 23}},
        {bodyPunches,        "a flurry of body punches",    strike, 45, 12, frontTorso, {7, 21, 23}},
        {thrustKick,         "a thrust kick",               strike, 45,  8, frontTorso, {1, 7, 23}},
        {atomicDrop,         "an atomic drop",              lift,   50, 12, back,       {1, 6, 7},   120},
    });
    // The attacker stays put and the defender is sent running, the same ending as whipToRopes. The
    // move sets list backBodyDrop, hipToss and other answers for that pairing.
    addAttacks(table, {standing, running}, {
        {shoulderBarge,      "a shoulder barge",            shove,  40,  8, frontTorso, {17},        140},
    });
    // A row has one ending however the move began. lariat, for instance, is offered to standing,
    // running and cornered attackers, and it leaves the attacker standing over a fallen man each
    // time. Where the attacker leaves his feet the row is mostly a `leap`, which can be dodged but
    // not blocked.
    addAttacks(table, {standing, onMat}, {
        {shortClothesline,   "a short-arm clothesline",     strike, 45, 12, head,       {2, 3, 13},  any, 12},
        {haymaker,           "a haymaker",                  strike, 50, 12, head,       {3, 13, 19}},
        {bigBoot,            "a big boot",                  strike, 50, 12, head,       {2, 3, 13},  any, 10},
        {dropkick,           "a dropkick",                  leap,   45, 12, frontTorso, {3, 13, 73}},
        {superkick,          "a superkick",                 strike, 60, 12, head,       {2, 3, 13},  any, 10},
        {enzuigiri,          "an enzuigiri",                leap,   55, 12, head,       {3, 73},     any, 12},
        {spinningHeelKick,   "a spinning heel kick",        strike, 50, 12, head,       {2, 3, 13},  any, 12},
        {legSweep,           "a leg sweep",                 leap,   30, 10, legs,       {13, 73}},
        {backElbow,          "a back elbow",                strike, 45, 10, head,       {3, 13, 73}},
        {lariat,             "a lariat",                    strike, 60, 10, head,       {2, 4, 8},   any, 12},
        {runningTackle,      "a running tackle",            strike, 55, 10, frontTorso, {3, 4, 52}},
        {flyingForearm,      "a flying forearm",            leap,   50, 10, head,       {3, 13, 73}},
    });
    // These two put the defender out of the ring, so they are `shove` although a clothesline is a
    // `strike` and a dropkick a `leap` elsewhere in the table. Either of those would allow a
    // dodge, which has no place in a move through the ropes.
    addAttacks(table, {standing, outsideOnFloor}, {
        {clotheslineOverTop, "a clothesline",               shove,  50, 13, back,       {64},        130, 12},
        {dropkickOverTop,    "a high dropkick",             shove,  50, 13, back,       {64},        100},
    });
}

void addThrows(MoveTable& table) {
    // The weight limit follows how much of the man is lifted. Against a defender 50 pounds
    // heavier, pressSlam with its 40 is out and chokeslam with its 60 is still open, provided he
    // is no more than 8 inches taller. armDrag, hurricanrana and headscissors go up to 180. Most
    // rows are `lift`, to be blocked or countered; neckbreaker, russianLegSweep and hipToss are
    // `grapple`, which swaps the counter for a reversal, and armDrag is a `twist`, which can't be
    // blocked.
    addAttacks(table, {standing, onMat}, {
        {bodySlam,        "a body slam",                lift,    45, 16, back,       {3, 15},      110},
        {verticalSuplex,  "a vertical suplex",          lift,    55, 18, back,       {3, 15, 16},  100},
        {snapSuplex,      "a snap suplex",              lift,    50, 13, back,       {3, 15, 73},  100},
        {germanSuplex,    "a German suplex",            lift,    60, 17, back,       {10, 15, 22},  90},
        {bellyToBelly,    "a belly-to-belly suplex",    lift,    55, 16, back,       {3, 10, 19},   90},
        {fishermanSuplex, "a fisherman's suplex",       lift,    55, 17, back,       {3, 15},       90},
        {ddt,             "a DDT",                      lift,    60, 16, head,       {14, 15},     any, 12},
        {piledriver,      "a piledriver",               lift,    75, 22, head,       {14, 15, 22},  80},
        {powerbomb,       "a powerbomb",                lift,    75, 22, back,       {15, 16, 21},  70},
        {chokeslam,       "a chokeslam",                lift,    70, 18, back,       {15, 16},      60,  8},
        {sidewalkSlam,    "a sidewalk slam",            lift,    50, 16, back,       {3, 15, 16},  100},
        {pressSlam,       "a gorilla press slam",       lift,    65, 22, frontTorso, {3, 10, 19},   40},
        {fallawaySlam,    "a fallaway slam",            lift,    55, 17, back,       {3, 10},       70},
        {neckbreaker,     "a swinging neckbreaker",     grapple, 50, 16, head,       {3, 22, 73},  any, 12},
        {backbreaker,     "a backbreaker",              lift,    55, 16, back,       {13, 21},      90},
        {gutbuster,       "a gutbuster",                lift,    55, 16, frontTorso, {8, 13},       90},
        {shoulderBreaker, "a shoulder breaker",         lift,    55, 17, arms,       {13, 73},      90},
        {brainbuster,     "a brainbuster",              lift,    70, 20, head,       {14, 15, 22},  70},
        {facebuster,      "a facebuster",               lift,    55, 13, head,       {14, 15},     any, 12},
        {russianLegSweep, "a Russian leg sweep",        grapple, 45, 13, back,       {3, 13, 73}},
        {armDrag,         "an arm drag",                twist,   30, 10, arms,       {3, 13, 73},  180},
        {dragonScrew,     "a dragon screw",             lift,    45, 12, legs,       {13, 73}},
        {hurricanrana,    "a hurricanrana",             lift,    55, 13, head,       {3, 14, 73},  180},
        {headscissors,    "a flying headscissors",      lift,    45, 13, back,       {3, 13, 73},  180},
        {backBodyDrop,    "a back body drop",           lift,    50, 12, back,       {3, 10, 19},  120},
        {powerslam,       "a powerslam",                lift,    60, 13, back,       {15, 16},     100},
        {spinebuster,     "a spinebuster",              lift,    65, 13, back,       {15, 16},     100},
        {hipToss,         "a hip toss",                 grapple, 35, 10, back,       {3, 13, 73},  150},
        {tiltAWhirl,      "a tilt-a-whirl backbreaker", lift,    60, 13, back,       {8, 13},       60},
        {bulldog,         "a running bulldog",          lift,    55, 12, head,       {14, 15, 73}, any, 12},
    });
}

void addAttacksOnTheFallen(MoveTable& table) {
    // The attacker stays on his feet and the other man stays down, so the pairing is the same
    // before and after and the move can be repeated at once. That is why each row has three lines.
    // All are `leap`: a fallen man can get out of the way, but he can't block, reverse or counter.
    addAttacks(table, {standing, onMat}, {
        {stomp,             "a stomp to the ribs",  leap, 25,  8, frontTorso, {1, 7, 23}},
        {fistDrop,          "a fist drop",          leap, 30, 10, head,       {1, 11, 24}},
        {stompOnArm,        "a stomp to the arm",   leap, 25,  8, arms,       {1, 6, 7}},
        {stompOnKnee,       "a stomp to the knee",  leap, 25,  8, legs,       {1, 6, 7}},
        {kickToSpine,       "a kick to the spine",  leap, 30,  8, back,       {1, 7, 23}},
    });
    // Here the attacker goes down as well, and he does so even if he misses, since a dodge leaves
    // him where the move would have. From onMat against onMat the basics give him
    // getUpBesideFallen, so the larger damage, 35 to 55 against 25 to 30 above, costs him the time
    // to rise.
    addAttacks(table, {onMat, onMat}, {
        {elbowDrop,         "an elbow drop",        leap, 35, 12, frontTorso, {1, 23, 53}},
        {kneeDrop,          "a knee drop",          leap, 35, 12, head,       {5, 7, 53}},
        {legDrop,           "a leg drop",           leap, 45, 12, head,       {1, 22, 53}},
        {lowDropkick,       "a low dropkick",       leap, 35, 10, head,       {5, 7, 24}},
        {runningLegDrop,    "a running leg drop",   leap, 55, 10, head,       {1, 53}},
        {bigSplash,         "a big splash",         leap, 55, 13, frontTorso, {16, 52, 53}},
        {standingMoonsault, "a standing moonsault", leap, 50, 12, frontTorso, {7, 23, 53}},
        {runningSenton,     "a running senton",     leap, 55, 10, frontTorso, {23, 52, 53}},
    });
}

// Each tick of a hold counts ten times what a blow of the same damage does.
void addSubmissions(MoveTable& table) {
    // Damage is 12 to 14 for every hold, here and below. By the rate given above, sleeper's 12
    // weighs like a blow of 120, so compare holds with one another and not with the blows. Each
    // hold is a `lift` or a `twist`, so it can be countered but never dodged. bearHug is the only
    // one with a limit of weight.
    addHolds(table, {standing, standing}, {
        {sleeper,          "a sleeper hold",        twist, 12, 14, head,       {9, 26},     any,  8},
        {bearHug,          "a bear hug",            lift,  12, 14, frontTorso, {9, 26},      80},
        {abdominalStretch, "an abdominal stretch",  twist, 12, 14, frontTorso, {9, 25},     any,  8},
        {hammerlock,       "a hammerlock",          twist, 12, 11, arms,       {9, 25}},
        {octopusHold,      "an octopus hold",       lift,  13, 14, arms,       {9, 25, 26}, any, 10},
    });
    // These holds leave the defender on the mat with the attacker standing, so the usual moves
    // against a fallen man can follow. kneeBar is also offered against a running man, who is on
    // the mat afterwards.
    addHolds(table, {standing, onMat}, {
        {bostonCrab,       "a Boston crab",         lift,  13, 14, back,       {9, 25, 26}},
        {figureFour,       "a figure-four leglock", twist, 14, 17, legs,       {9, 25, 26}},
        {armbar,           "a cross armbar",        twist, 13, 11, arms,       {9, 26}},
        {ankleLock,        "an ankle lock",         twist, 13, 11, legs,       {9, 26}},
        {camelClutch,      "a camel clutch",        lift,  12, 14, back,       {9, 25, 26}},
        {crossface,        "a crossface",           twist, 14, 13, head,       {9, 26}},
        {surfboard,        "a surfboard stretch",   lift,  12, 17, back,       {9, 25}},
        {kneeBar,          "a rolling kneebar",     twist, 12, 11, legs,       {9, 25, 26}},
    });
}

void addCornerAttacks(MoveTable& table) {
    // Both men end in the corner, even when the attacker came from elsewhere: cornerSplash and
    // runningKnee are offered to standing and running men. The pairing can therefore come up
    // several times in a row, and all six rows share the same three lines. whipToRopes, which the
    // basics list for it, leads back out.
    addAttacks(table, {inCorner, inCorner}, {
        {cornerChops,    "a series of chops",    shove,  35, 13, frontTorso, {54, 55, 56}},
        {shoulderThrust, "a shoulder thrust",    strike, 35, 10, frontTorso, {54, 55, 56}},
        {cornerPunches,  "a barrage of punches", shove,  45, 17, head,       {54, 55, 56}},
        {cornerKicks,    "a volley of kicks",    shove,  35, 13, legs,       {54, 55, 56}},
        {cornerSplash,   "a running splash",     leap,   55, 12, frontTorso, {54, 55, 56}},
        {runningKnee,    "a running knee",       leap,   50, 12, head,       {54, 55, 56}, any, 12},
    });
    // These take the defender out of the corner and leave him on the mat. The pairing has changed
    // afterwards, so the same move can't follow at once and a single line is enough for the first
    // two.
    addAttacks(table, {standing, onMat}, {
        {monkeyFlip,     "a monkey flip",        shove,  45, 13, back,       {63},         120},
        {overheadThrow,  "an overhead throw",    shove,  45, 13, back,       {63},          80},
        {tornadoDdt,     "a tornado DDT",        lift,   65, 17, head,       {14, 15}},
    });
}

void addTopRopeAttacks(MoveTable& table) {
    // The attacker lands on his feet in the first two. slamOffTop works the other way round: the
    // attacker is the man standing in the ring, the defender is the one on the turnbuckle, and so
    // it has a limit of weight.
    addAttacks(table, {standing, onMat}, {
        {axeHandle,           "a double axe handle",  leap, 55, 12, head,       {44, 45}},
        {missileDropkick,     "a missile dropkick",   leap, 65, 12, frontTorso, {44, 49}},
        {slamOffTop,          "a press slam",         lift, 60, 16, back,       {50, 51}, 100},
    });
    // Both men end on the mat, whoever was on top before. The heaviest damage in the table is
    // here, 85 for corkscrewSenton and superplex, and superplex also takes the longest at 25
    // seconds. The last three are `lift`, with limits of weight, because both men start on the
    // turnbuckle. topRopeHurricanrana has the same name as the move from the mat; that is allowed,
    // since a row is found by its move number and not by its name.
    addAttacks(table, {onMat, onMat}, {
        {flyingClothesline,   "a flying clothesline", leap, 60, 12, head,       {44, 45}},
        {flyingCrossBody,     "a flying cross body",  leap, 65, 12, frontTorso, {44, 45}},
        {flyingElbow,         "a flying elbow drop",  leap, 70, 13, frontTorso, {44, 45, 49}},
        {flyingKneeDrop,      "a diving knee drop",   leap, 65, 13, head,       {45, 49}},
        {frogSplash,          "a frog splash",        leap, 75, 13, frontTorso, {44, 45, 51}},
        {moonsault,           "a moonsault",          leap, 75, 13, frontTorso, {44, 45, 49}},
        {corkscrewSenton,     "a corkscrew senton",   leap, 85, 16, frontTorso, {44, 45, 51}},
        {divingHeadbutt,      "a diving headbutt",    leap, 65, 13, arms,       {45, 49}},
        {superplex,           "a superplex",          lift, 85, 25, back,       {50, 51}, 100},
        {topRopeBackSuplex,   "a back suplex",        lift, 80, 24, back,       {50, 51}, 100},
        {topRopeHurricanrana, "a hurricanrana",       lift, 80, 18, head,       {49, 50}, 180},
    });
}

void addRingsideAttacks(MoveTable& table) {
    // Both men end on the floor outside. suicideDive starts inside the ring and diveToFloor on the
    // turnbuckle, so each carries the attacker over the ropes. They are `dive`, open to a counter
    // only, and not `leap`, which would allow a dodge.
    addAttacks(table, {outsideOnFloor, outsideOnFloor}, {
        {suicideDive,       "a suicide dive",          dive,   65, 16, frontTorso, {37}},
        {diveToFloor,       "a flying body press",     dive,   80, 16, frontTorso, {37}},
    });
    // baseballSlide begins in the ring and ends outside, which makes it a `shove`. The other four
    // start with both men already out there, so an ordinary `strike` will do. They also leave the
    // pairing as it was and may come twice running, hence three lines each.
    addAttacks(table, {outsideStanding, outsideStanding}, {
        {baseballSlide,     "a baseball slide",        shove,  35, 10, frontTorso, {38}},
        {ringsidePunch,     "a right hand to the jaw", strike, 30,  8, head,       {1, 5, 7}},
        {ringsideChop,      "a stinging chop",         strike, 25,  8, frontTorso, {1, 7, 23}},
        {ringsideCharge,    "a shoulder charge",       strike, 50, 13, back,       {1, 7, 23}},
        {ringsideForearm,   "a forearm smash",         strike, 55, 13, head,       {5, 11, 24}, any, 12},
    });
    // Only plancha crosses the ropes, so only it is a `dive`. floorSlam, floorSuplex and
    // floorHeadscissors keep the weight limits of bodySlam, verticalSuplex and headscissors but do
    // 10 to 15 more damage, 60 against 45 for the slam.
    addAttacks(table, {outsideStanding, outsideOnFloor}, {
        {plancha,           "a slingshot plancha",     dive,   60, 13, frontTorso, {38}},
        {floorSlam,         "a body slam",             lift,   60, 16, back,       {66},        110},
        {floorSuplex,       "a suplex",                lift,   65, 18, back,       {66},        100},
        {floorClothesline,  "a clothesline",           strike, 50, 12, head,       {66},        any, 12},
        {floorHeadscissors, "a flying headscissors",   lift,   55, 13, back,       {66},        180},
        {floorStomp,        "a stomp to the back",     leap,   25,  8, back,       {1, 7, 23}},
        {floorElbowDrop,    "an elbow drop",           leap,   45, 12, frontTorso, {1, 23, 53}},
    });
}

// The columns: move, name, seconds, where it leaves the attacker and the defender, commentary lines, defences,
// and how many pounds heavier the defender may be.
void addWaysAboutTheRing(MoveTable& table) {
    // An ending places both men, not just the one who moves. So there is a separate climb for each
    // position of the defender: climbAboveStanding, listed against a fallen man, would put him
    // back on his feet. For the same reason getUp, which is also offered against a running man,
    // has him standing still afterwards. Rows that name no defences are `sure`. Only the two whips
    // and liftOntoTop can be resisted, and a reversed whipToCorner puts the attacker in the corner
    // instead.
    addChangesOfPlace(table, {
        {whipToRopes,         "an irish whip",             6, {standing, running},              {35, 36}, whip},
        {whipToCorner,        "a whip into the corner",    8, {standing, inCorner},             {34},     whip},
        {runAtStanding,       "a run at the ropes",        4, {running, standing},              {41}},
        {runAtFallen,         "a run at the ropes",        4, {running, onMat},                 {41}},
        {pullUp,              "a pull to the feet",       12, {standing, standing},             {12}},
        {beckonUp,            "a challenge to get up",    13, {standing, standing},             {69}},
        {getUp,               "a rise from the mat",      12, {standing, standing},             {20, 48}},
        {getUpBesideFallen,   "a rise from the mat",      12, {standing, onMat},                {20, 20, 48}},
        {springUp,            "a kip-up",                  4, {standing, onMat},                {20, 33, 48}},
        {walkToCorner,        "a walk to the corner",      6, {inCorner, inCorner},             {70}},
        {leaveCorner,         "a step out of the corner",  8, {standing, standing},             {59}},
        {leaveCornerToFallen, "a step out of the corner",  8, {standing, onMat},                {59}},
        {waitForStagger,      "a breather",               12, {standing, standing},             {62, 71}},
        {watchCollapse,       "a breather",               12, {standing, onMat},                {61}},
        {regroup,             "a breather",               17, {standing, standing},             {72}},
        {climbAboveFallen,    "a climb to the top",       13, {turnbuckleTop, onMat},           {27, 29}},
        {climbAboveStanding,  "a climb to the top",       13, {turnbuckleTop, standing},        {28, 30}},
        {climbAboveRingside,  "a climb to the top",       13, {turnbuckleTop, outsideStanding}, {28, 30}},
        {liftOntoTop,         "a fireman's carry",        13, {standing, turnbuckleTop},        {58},     shove, 110},
        {joinOnTop,           "a climb to the top",       12, {turnbuckleTop, turnbuckleTop},   {57}},
        {dumpFromTop,         "a dump to the canvas",     10, {standing, onMat},                {60}},
        {climbDown,           "a climb down",              8, {standing, standing},             {43}},
        {climbDownToFallen,   "a climb down",              8, {standing, onMat},                {43}},
    });
}

void addWaysOutAndBackIn(MoveTable& table) {
    // No row here names any defences, so all are `sure` and the referee's idea of who is outside
    // stays right. Some rows move the defender while the attacker merely waits: letEscape puts him
    // outside, letBackIn brings him in. rollBackIn returns both men, with the defender on the mat,
    // while climbInAlone and leaveOnFloor leave the other man outside.
    addChangesOfPlace(table, {
        {letEscape,           "a breather",            10, {standing, outsideStanding},        {65}},
        {goOutside,           "a trip outside",         8, {outsideStanding, outsideStanding}, {31, 32}},
        {goOutsideToFallen,   "a trip outside",         8, {outsideStanding, outsideOnFloor},  {31, 32}},
        {waitForRise,         "a breather",            13, {standing, outsideStanding},        {67}},
        {letBackIn,           "a breather",            13, {standing, standing},               {68}},
        {getUpOutside,        "a rise from the floor",  8, {outsideStanding, outsideStanding}, {20, 48}},
        {getUpOutsideFirst,   "a rise from the floor", 12, {outsideStanding, outsideOnFloor},  {46, 47}},
        {pullUpOutside,       "a pull to the feet",     8, {outsideStanding, outsideStanding}, {12}},
        {rollBackIn,          "a roll into the ring",  12, {standing, onMat},                  {42}},
        {climbIn,             "a return to the ring",   8, {standing, standing},               {39}},
        {climbInToPerched,    "a return to the ring",   8, {standing, turnbuckleTop},          {39}},
        {climbInAlone,        "a return to the ring",   8, {standing, outsideStanding},        {39}},
        {leaveOnFloor,        "a return to the ring",   8, {standing, outsideOnFloor},         {40}},
    });
}
// clang-format on

} // namespace

// Fills only the move table and doesn't touch the move sets. It can be called again, as it starts
// from an empty table each time.
void defineMoves(StaticTables& tables) {
    MoveTable& table = tables.moveData;
    // Without this a second call would find every name already filled, and add's check that a move
    // is written down once would fail on the first row.
    table.rows.clear();
    // The nine calls can stand in any order, since each row goes to the place its move number
    // gives it. A move that none of them lists is left with an empty name if some higher number
    // has been written, and with no row at all otherwise.
    addBlows(table);
    addThrows(table);
    addAttacksOnTheFallen(table);
    addSubmissions(table);
    addCornerAttacks(table);
    addTopRopeAttacks(table);
    addRingsideAttacks(table);
    // The last two write moves that do no damage. regroup is among them, and the move sets fall
    // back on it wherever a pairing has nothing else.
    addWaysAboutTheRing(table);
    addWaysOutAndBackIn(table);
}

} // namespace belltime
