/*
 * Checks how numbers, money and dates are written on the screen, with the edge cases of sign, size
 * and rounding.
 */
#include "scripts/shell/rules/dates.h"
#include "scripts/shell/rules/numbers.h"
#include "scripts/shell/rules/text.h"

#include <gtest/gtest.h>

namespace belltime {
namespace {

// Large values get no exponent, noise such as that of 0.1 + 0.2 disappears, and anything nearer to
// zero than 0.0001 becomes a plain 0 without a sign.
TEST(Numbers, AreWrittenInTheirShortestPlainForm) {
    const std::pair<double, std::string_view> cases[] = {
        {7, "7"},
        {12.50, "12.5"},
        {0.1 + 0.2, "0.3"},
        {-25, "-25"},
        {1e7, "10000000"},
        {-0.0, "0"},
        {0.00009, "0"},
        {-0.00009, "0"},
        {0.0001, "0.0001"},
        {1.0 / 3, "0.33333333333333"},
        {2e15, "2000000000000000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(number(value), text);
    EXPECT_EQ(fixed(22.5, 2), "22.50");
    EXPECT_EQ(fixed(-0.001, 2), "0.00");
    EXPECT_EQ(dollars(Money{-12'000'000'000}), "$-12000000000");
}

TEST(Numbers, RoundHalvesUpward) {
    EXPECT_EQ(rounded(2.5), 3);
    // Upward means towards the larger number, so -2.5 gives -2, where std::round would give -3.
    EXPECT_EQ(rounded(-2.5), -2);
    EXPECT_EQ(roundTo2(2.3456), 2.35);
}

TEST(Dates, ReadAsTheGameWritesThem) {
    EXPECT_EQ(dateLine({}), "Mon Wk 1 Jan 2021");
    // A month that is not set is written as 0.
    EXPECT_EQ(weekDate(0, std::nullopt, 0), "Wk 0 0 0");
    EXPECT_EQ(ppvDate(Month::dec, 2021), "Dec 2021");
}

} // namespace
} // namespace belltime
