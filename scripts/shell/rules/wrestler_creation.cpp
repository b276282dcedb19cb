/*
 * Draws a new wrestler at random, each step feeding the next. Fed and age come first, then the
 * body, then the abilities, whose ranges hang on height and weight through the step tables. Age
 * then takes its toll on the ratings, and style and heat are drawn last because they read the
 * finished ratings. The feds' head counts are shared state: they steer where the next candidate
 * goes and are raised as each one is placed.
 */
#include "scripts/shell/rules/wrestler_creation.h"

#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/names.h"
#include "scripts/shell/rules/numbers.h"
#include "scripts/shell/rules/steps.h"
#include "scripts/shell/rules/wrestler_standing.h"

#include <algorithm>

namespace belltime {
namespace {

constexpr int smallestStartingRoster = 10;
constexpr int largestStartingRoster = 30;
constexpr int youngestUnderContract = 24;
constexpr int hottestFreeAgent = 12;

constexpr Step<int> lightestByHeight[] = {{82, 270}, {78, 240}, {75, 220}, {72, 180}};
// Together with `lightestByHeight` this bounds the weight: at 74 inches the rows for 72 and 74
// give 180 to 320 pounds.
constexpr Step<int> heaviestByHeight[] = {{70, 240}, {72, 280}, {74, 320}, {78, 450}, {84, 500}};
constexpr Step<int> bestLooksByBulk[] = {
    {3.3, 20}, {3.5, 18}, {3.7, 16}, {3.9, 14}, {4.1, 12}, {4.4, 10}, {4.6, 8}, {4.9, 6}, {5.2, 4},
};
// Bulk is pounds per inch. A man of 250 pounds and 74 inches has about 3.38, so his speed tops out
// at 13 and his looks at 18.
constexpr Step<int> topSpeedByBulk[] = {
    {3.0, 20}, {3.2, 18}, {3.3, 16}, {3.4, 13}, {3.6, 11}, {4.2, 8}, {4.9, 6}, {5.8, 4},
};
constexpr Step<int> topStrengthByWeight[] = {{250, 20}, {225, 16}, {200, 13}, {180, 10}};
constexpr Step<int> topStaminaByWeight[] = {{450, 4}, {400, 6}, {350, 9}, {300, 13}, {250, 16}, {221, 18}};

// The first row that a wrestler measures up to gives the range of his `monsterRating`.
struct MonsterBuild {
    int inches;
    int pounds;
    int lowest;
    int highest;
};
// Order decides: 78 inches and 300 pounds fits the row for 74 and 300 before the one for 78 and
// 260, so he draws 12 to 16. The last row asks for nothing and catches everyone else.
constexpr MonsterBuild monsterBuilds[] = {
    {84, 0, 16, 20},   {0, 400, 16, 20}, {80, 280, 14, 18}, {74, 300, 12, 16},
    {78, 260, 10, 14}, {72, 300, 8, 12}, {72, 260, 4, 8},   {0, 0, 1, 4},
};

// Gimmicks that always come with the same body and the same side of the fence.
struct Gimmick {
    std::string_view name;
    int feet;
    int inches;
    int weight;
    int faceIndex;
};
constexpr Gimmick fixedGimmicks[] = {
    {"Giant Ruble", 7, 0, 394, 10},
    {"Big John Titan", 6, 10, 345, -10},
    {"Officer 88", 6, 6, 346, -10},
    {"Sapphire Mask", 6, 4, 254, 10},
    {"The Poison Arrow", 6, 5, 267, -8},
    {"Roughneck Mammoth", 6, 8, 420, -8},
    {"Tokyo Dragon", 6, 1, 203, 9},
    {"Destroyer Don Simons", 6, 3, 275, 7},
    {"Ice Cold Charlie Lawless", 6, 3, 246, 6},
    {"Shrimp the Pimp", 5, 8, 192, -2},
};

double bulkOf(const Wrestler& wrestler) {
    // The cast keeps the fraction; whole division would turn 3.38 into 3 and pick the wrong row.
    return static_cast<double>(wrestler.weight) / wrestler.heightTotalIns;
}

int rollRating(Random& random) {
    return random.between(1, 20);
}

int rollNear(Random& random, int top, int spread) {
    // The floor of 1 matters for low tops: top 2 with spread 6 gives 1 to 2, while top 20 with
    // spread 8 gives 12 to 20.
    return random.between(std::max(1, top - spread), top);
}

FedId drawCandidateFed(const World& world, Random& random) {
    // The ids from `zuz` to `freeAgency` must run without a gap for this draw. It is overruled
    // while a fed has fewer than 10 men: the first such fed in `allFeds` gets him, so one fills up
    // before the next.
    const FedId drawn{random.between(zuz.value(), freeAgency.value())};
    for (const FedId fed : allFeds) {
        if (world.fed[fed].wrestlers < smallestStartingRoster) return fed;
    }
    return drawn;
}

void placeCandidate(World& world, Wrestler& wrestler, FedId candidate) {
    // A fed that already has 30 men turns him away, and he is counted among the free agents
    // instead.
    const bool isTakenOn = candidate != freeAgency && world.fed[candidate].wrestlers < largestStartingRoster;
    wrestler.fed = isTakenOn ? candidate : freeAgency;
    ++blockLength(world, wrestler.fed);
}

void rollBirthDate(Wrestler& wrestler, Random& random, const Calendar& today) {
    wrestler.birthMonth = static_cast<Month>(random.between(1, 12));
    wrestler.birthWeek = random.between(1, weeksInMonth);
    // The birth year goes back one more if his birthday is still to come. For a man of 30 in May
    // 2000, a birth in June means 1969; a birth in the current week counts as had and means 1970.
    const bool hasHadBirthday =
        wrestler.birthMonth < today.month || (wrestler.birthMonth == today.month && wrestler.birthWeek <= today.week);
    wrestler.birthYear = today.year - wrestler.age - (hasHadBirthday ? 0 : 1);
}

void rollHeight(Wrestler& wrestler, Random& random) {
    // Of 20 draws, one makes a seven-footer, three make a man under six feet and the other 16 a
    // six-footer, of whom one in five is 6 feet 7 or more.
    const int draw = random.between(1, 20);
    if (draw == 7) return setHeight(wrestler, 7, random.between(0, 4));
    if (draw >= 2 && draw <= 4) return setHeight(wrestler, 5, random.between(8, 11));
    const bool isTall = random.between(1, 5) == 2;
    setHeight(wrestler, 6, isTall ? random.between(7, 11) : random.between(0, 6));
}

void rollBodyAndAlignment(Wrestler& wrestler, Random& random) {
    rollHeight(wrestler, random);
    wrestler.weight = random.between(firstAtLeast(lightestByHeight, wrestler.heightTotalIns, 168),
                                     firstAtMost(heaviestByHeight, wrestler.heightTotalIns, 550));
    wrestler.faceIndex = random.between(-10, 10);

    // A fixed gimmick replaces the drawn body and alignment. This has to happen before the
    // abilities are rolled and before `classifyFaceHeel` reads `faceIndex`.
    for (const Gimmick& gimmick : fixedGimmicks) {
        if (wrestler.name != gimmick.name) continue;
        setHeight(wrestler, gimmick.feet, gimmick.inches);
        wrestler.weight = gimmick.weight;
        wrestler.faceIndex = gimmick.faceIndex;
    }
    classifyFaceHeel(wrestler);
}

void rollMonsterRating(Wrestler& wrestler, Random& random) {
    for (const MonsterBuild& build : monsterBuilds) {
        if (wrestler.heightTotalIns < build.inches || wrestler.weight < build.pounds) continue;
        wrestler.monsterRating = random.between(build.lowest, build.highest);
        return;
    }
}

void rollGoodLooks(Wrestler& wrestler, Random& random) {
    wrestler.goodLooks = random.between(1, firstAtMost(bestLooksByBulk, bulkOf(wrestler), 2));
}

void rollAbilities(Wrestler& wrestler, Random& random) {
    rollMonsterRating(wrestler, random);
    wrestler.naturalHeel = rollRating(random);
    rollGoodLooks(wrestler, random);
    wrestler.heroRating = rollRating(random);
    wrestler.speed = rollNear(random, firstAtMost(topSpeedByBulk, bulkOf(wrestler), 2), 6);
    wrestler.strength = rollNear(random, firstAtLeast(topStrengthByWeight, wrestler.weight, 8), 8);
    wrestler.stamina = random.between(1, firstAtLeast(topStaminaByWeight, wrestler.weight, 20));
    wrestler.skill = rollRating(random);
    wrestler.workRate = rollRating(random);
    wrestler.charisma = rollRating(random);
    wrestler.determination = rollRating(random);
}

void lower(std::initializer_list<int*> ratings, int by) {
    for (int* rating : ratings) {
        // A rating no higher than the cut is left alone, so none drops below 1: with a cut of 2, a
        // 3 becomes 1 and a 2 stays 2.
        if (*rating > by) *rating -= by;
    }
}

void adjustForAge(Wrestler& wrestler) {
    // Ages 24 to 37 lose nothing. From 38 the cut is 1 and from 42 it is 2, and it then reaches
    // speed, work rate, monster rating and looks as well.
    if (wrestler.age < 20) {
        lower({&wrestler.skill, &wrestler.stamina, &wrestler.strength}, 2);
    } else if (wrestler.age < 24) {
        lower({&wrestler.skill}, 1);
    } else if (wrestler.age >= 38) {
        lower({&wrestler.skill, &wrestler.stamina, &wrestler.strength, &wrestler.speed, &wrestler.workRate,
               &wrestler.monsterRating, &wrestler.goodLooks},
              wrestler.age >= 42 ? 2 : 1);
    }
}

// Each style up to this one is open to him.
Style fanciestStyle(const Wrestler& wrestler) {
    // Both limits must be met to move up: 250 pounds with skill 15 passes the first test but stops
    // at technician by weight.
    if (wrestler.weight > 260 || wrestler.skill < 8) return Style::brawler;
    if (wrestler.weight > 240 || wrestler.skill < 12) return Style::technician;
    return Style::allRounder;
}

int appealOf(const Wrestler& wrestler) {
    // Only the two ratings that suit his side count, so `faceHeel` must be settled first. A
    // tweener gets a flat 10.
    if (wrestler.faceHeel == Alignment::face) return rounded((wrestler.heroRating + wrestler.goodLooks) / 2.0);
    if (wrestler.faceHeel == Alignment::heel) return rounded((wrestler.monsterRating + wrestler.naturalHeel) / 2.0);
    return 10;
}

double rollHeat(const Wrestler& wrestler, Random& random) {
    // Appeal 14, work rate 10 and charisma 12 average to a cap of 12, and heat is then drawn in
    // hundredths from 1.00 to 12.00. Ratings of at least 1 keep the cap from falling below 1.
    int cap = rounded((appealOf(wrestler) + wrestler.workRate + wrestler.charisma) / 3.0);
    if (wrestler.isFreeAgent()) cap = std::min(cap, hottestFreeAgent);
    return random.between(100, cap * 100) / 100.0;
}

} // namespace

void createWrestler(World& world, Random& random, WrestlerId id, int nameBound, AgeRange ages, Intake intake) {
    Wrestler& wrestler = world.wrestler[id];
    // Clears whatever the index held before, so nothing of an earlier wrestler carries over.
    wrestler = {};
    wrestler.name = createName(world, random, nameBound);
    wrestler.licenseNo = id;
    wrestler.debutYear = world.year;
    wrestler.debutMonth = world.month;

    const FedId candidate = intake == Intake::fedCandidate ? drawCandidateFed(world, random) : freeAgency;
    wrestler.age = random.between(ages.lowest, ages.highest);
    // Raised before `rollBirthDate`, which works the birth year out from the age. With ages 18 to
    // 45, a draw of 19 becomes 24 for a fed's candidate.
    if (candidate != freeAgency) wrestler.age = std::max(wrestler.age, youngestUnderContract);
    rollBirthDate(wrestler, random, world);
    if (intake == Intake::fedCandidate) placeCandidate(world, wrestler, candidate);

    rollBodyAndAlignment(wrestler, random);
    rollAbilities(wrestler, random);
    adjustForAge(wrestler);
    // Relies on the `Style` values rising from 1 in the order that `fanciestStyle` ranks them.
    wrestler.style = static_cast<Style>(random.between(1, static_cast<int>(fanciestStyle(wrestler))));
    wrestler.heat = rollHeat(wrestler, random);
    wrestler.injuryProneness = random.between(1, 100);
}

void setHeight(Wrestler& wrestler, int feet, int inches) {
    wrestler.heightFt = feet;
    wrestler.heightIns = inches;
    // The tables read only this total, so height is changed here to keep all three fields in step:
    // 6 feet 4 is 76.
    wrestler.heightTotalIns = 12 * feet + inches;
}

void rollPhysiqueRatings(Wrestler& wrestler, Random& random) {
    // Both ratings are drawn afresh, without the cut for age that `createWrestler` makes
    // afterwards.
    rollMonsterRating(wrestler, random);
    rollGoodLooks(wrestler, random);
}

} // namespace belltime
