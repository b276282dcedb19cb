/*
 * Checks how a numbered commentary line is turned into a sentence with the attacker, the defender
 * and the move filled in, and that a number without a line gives no sentence.
 */
#include "scripts/shell/rules/commentary.h"

#include <gtest/gtest.h>

namespace belltime {
namespace {

TEST(Commentary, PutsEachNameInItsPlace) {
    EXPECT_EQ(getCommentary("Ace", "Bull", "a headbutt", 1), "Ace nails Bull with a headbutt.");
    EXPECT_EQ(getCommentary("Ace", "Bull", "an uppercut", 18),
              "Bull catches an uppercut from Ace squarely on the chin.");
    EXPECT_EQ(getCommentary("Ace", "Bull", "a roll", 65), "Bull makes his escape and rolls out of the ring.");
    EXPECT_EQ(getCommentary("", "Bull", "a hip toss", 73), " takes Bull down with a hip toss.");
}

// Names that look like placeholders or format marks must come out untouched, so text already
// filled in may not be searched again.
TEST(Commentary, ShowsANameAsItWasTyped) {
    EXPECT_EQ(getCommentary("<defender>", "{0} %s <move>", "a jab", 7), "<defender> hits {0} %s <move> with a jab.");
}

TEST(Commentary, HasAWholeSentenceForEachOfItsNumbersAndNoOther) {
    for (int line = 1; line <= commentaryLines; ++line) {
        // A missing line becomes an empty string here, so it fails the next check and is reported
        // with its number.
        const std::string sentence = getCommentary("A", "B", "C", line).value_or("");
        EXPECT_FALSE(sentence.empty()) << line;
        EXPECT_EQ(sentence.find_first_of("<>"), std::string::npos) << sentence;
    }
    for (const int line : {-1, 0, 74, 999}) EXPECT_EQ(getCommentary("A", "B", "C", line), std::nullopt);
}

} // namespace
} // namespace belltime
