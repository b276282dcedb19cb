/*
 * Checks that draws are evenly spread and that scripted ones take precedence.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <map>

namespace platform {
namespace {

TEST(Random, IsEvenOverItsWholeRangeEvenOnTheFirstDrawAfterEachSecondsSeed) {
    std::map<int, int> counts;
    for (std::uint64_t second = 1'600'000'000; second < 1'600'007'000; ++second)
        ++counts[Random(second).between(-3, 3)];
    // 7000 seeds over seven values should give about 1000 each.
    ASSERT_EQ(counts.size(), 7U);
    for (int value = -3; value <= 3; ++value) EXPECT_NEAR(counts[value], 1000, 120);
}

TEST(Random, ScriptedDrawsComeFirstAndSurviveSeeding) {
    Random random;
    random.script({4, 2});
    random.seed(9);
    EXPECT_EQ(random.between(1, 6), 4);
    EXPECT_EQ(random.between(1, 6), 2);
    // Matching a fresh generator with the same seed shows that scripted draws use up none of the
    // seeded sequence.
    EXPECT_EQ(random.between(1, 1'000'000), Random(9).between(1, 1'000'000));
}

} // namespace
} // namespace platform
