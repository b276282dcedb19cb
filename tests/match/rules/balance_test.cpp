#include "scripts/match/rules/match.h"
#include "tests/support/new_world.h"
#include "tools/bench/match_trial.h"

#include "scripts/shell/rules/wrestler_creation.h"

#include <gmock/gmock.h>

namespace belltime {
namespace {

using namespace testing;

auto isBetween(double lowest, double highest) {
    return AllOf(Ge(lowest), Le(highest));
}

TEST(Balance, SinglesMatchesFeelLikeWrestling) {
    const MatchTrial trial = runMatchTrial(SegmentKind::singles, 10'000);
    EXPECT_THAT(trial.percentBy(Finish::pinfall), isBetween(60, 82));
    EXPECT_THAT(trial.percentBy(Finish::submission), isBetween(12, 30));
    EXPECT_THAT(trial.percentByOtherFinishes(), isBetween(2, 12));
    EXPECT_THAT(trial.minutesAtPercentile(50), isBetween(6, 14));
    EXPECT_THAT(trial.percentInjured(), isBetween(2, 7));
    for (const Finish rare : {Finish::dq, Finish::countout, Finish::doubleCountout}) {
        EXPECT_GE(trial.percentBy(rare), 0.1) << textOf(rare);
    }
}

struct Build {
    int rating;
    int feet;
    int inches;
    int weight;
};

void rebuild(Wrestler& wrestler, const Build& build, Style style) {
    for (int* rating : {&wrestler.speed, &wrestler.strength, &wrestler.stamina, &wrestler.skill, &wrestler.workRate,
                        &wrestler.determination}) {
        *rating = build.rating;
    }
    setHeight(wrestler, build.feet, build.inches);
    wrestler.weight = build.weight;
    wrestler.style = style;
}

// With nothing but a fall or a submission to stop it.
Finish fightToTheEnd(NewWorld& world, int teamSize, const Build& red, const Build& blue, Style style) {
    std::vector<WrestlerId> entrants;
    for (int place = 1; place <= 2 * teamSize; ++place) {
        entrants.push_back(world.idAt(place));
        rebuild(world.at(place), place <= teamSize ? red : blue, style);
    }
    BookedSegment& match = bookTrialMatch(world.game, entrants);
    match.timeLimit = none;
    match.noCountOut = match.noDQ = true;
    simulateMatch(world.game, world.random);
    return world.game.winType;
}

TEST(Balance, EveryMatchWithoutATimeLimitEnds) {
    constexpr Build hopeless{1, 6, 2, 240};
    constexpr Build perfect{20, 6, 2, 240};
    const std::pair<Build, Build> pairings[] = {
        {hopeless, hopeless},
        {perfect, perfect},
        {{20, 5, 8, 168}, {1, 7, 4, 550}},
        {{1, 5, 8, 168}, {20, 7, 4, 550}},
        {{20, 5, 8, 168}, {20, 7, 4, 550}},
    };

    NewWorld world;
    const auto fresh = std::make_unique<const World>(world.game.world());
    for (const auto& [red, blue] : pairings) {
        for (const Style style : MoveSet::keys()) {
            for (int match = 0; match < 40; ++match) {
                world.game.world() = *fresh;
                EXPECT_THAT(fightToTheEnd(world, 1 + match % 2, red, blue, style),
                            AnyOf(Finish::pinfall, Finish::submission));
                EXPECT_LT(world.game.roundMins, 120);
            }
        }
    }
}

} // namespace
} // namespace belltime
