/*
 * Plays long careers on the rules alone, without screens, and checks the world after each day. The
 * parameterised test covers thirty years for three starts with fixed seeds, so a failure can be
 * repeated. The other test gathers the ways in which matches end.
 */
#include "tools/career/career.h"

#include "scripts/shell/rules/text.h"
#include "tests/whole_game/soundness.h"

#include <gmock/gmock.h>

#include <set>

namespace belltime {
namespace {

struct Start {
    std::uint64_t seed;
    FedId fed;
    Management management;
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << (start.management == Management::diligent ? "diligent" : "neglectful") << "_seed_" << start.seed;
}

class ThirtyYears : public testing::TestWithParam<Start> {};

TEST_P(ThirtyYears, LeaveTheWorldSoundEveryDayAndLoadableEveryMonth) {
    const Start start = GetParam();
    Career career(start.seed, start.fed, start.management);
    const GameState& game = career.game();

    for (int day = 1; day <= 30 * showDaysInYear; ++day) {
        career.playDay();
        ASSERT_TRUE(keepsItsInvariants(game));
        // Building and reading a whole save is left to the last day of each month.
        if (day % showDaysInMonth == 0) {
            ASSERT_TRUE(loadsBackEqual(game));
        }
    }

    EXPECT_EQ(dateLine(game), "Mon Wk 1 Jan 2051");
    for (const Fed& fed : game.fed) {
        // A neglected fed must end up with no wrestlers at all, so the minimum of shows is asked
        // only of the others.
        if (fed.index == start.fed && start.management == Management::neglectful) {
            EXPECT_EQ(fed.wrestlers, 0);
        } else {
            // Nine tenths of 48 events a year: 30 * 48 * 9 / 10 = 1296. Multiplying first keeps
            // the integer division exact. The PPVs below need more than 270.
            EXPECT_GT(fed.totalEventsHeld, 30 * 48 * 9 / 10) << fed.shortName;
            EXPECT_GT(fed.totalPPVsHeld, 30 * 12 * 3 / 4) << fed.shortName;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Career, ThirtyYears,
                         testing::Values(Start{1, zuz, Management::diligent}, Start{2, ruv, Management::neglectful},
                                         Start{3, zaz, Management::diligent}));

TEST(Career, SeesEveryKindOfFinishWithinThreeYears) {
    Career career(4, zuz, Management::diligent);
    std::set<std::string_view> finishes;
    for (int day = 0; day < 3 * showDaysInYear; ++day) {
        career.playDay();
        for (const Wrestler& wrestler : career.game().wrestler) {
            // Entry 1 is read after each day, before later matches can displace it.
            if (wrestler.history[1].isFilled()) finishes.insert(textOf(wrestler.history[1].resultType));
        }
    }
    // Matches the whole set, so an unexpected finish fails the test just as a missing one does.
    EXPECT_THAT(finishes, testing::UnorderedElementsAre("Pinfall", "Submission", "DQ", "Countout", "Double Countout",
                                                        "Time Limit"));
}

} // namespace
} // namespace belltime
