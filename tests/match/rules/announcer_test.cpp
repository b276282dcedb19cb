/*
 * Checks the wording of the ring announcements, of the result that is kept with the booked
 * segment, and of the labels for energy and crowd. A test match carries a reporter that collects
 * what is said, and introductions runs the three opening steps in their order. Belts held by
 * wrestlers and belts at stake are set separately, because the texts depend on both.
 */
#include "scripts/match/rules/announcer.h"

#include "scripts/match/rules/fight_labels.h"
#include "scripts/match/rules/ring.h"
#include "scripts/match/rules/tags.h"
#include "tests/support/test_match.h"

namespace belltime {
namespace {

using testing::ElementsAre;

std::vector<std::string> introductions(TestMatch& test) {
    announceMatch(test.match);
    introduceRed(test.match);
    introduceBlue(test.match);
    return test.reporter.heard();
}

TEST(Announcer, IntroducesASinglesMatch) {
    TestMatch test;
    test.segment.noDQ = test.segment.noCountOut = true;
    test.red.currentWorld = test.red.currentInter = true;
    EXPECT_THAT(introductions(test),
                ElementsAre("Ladies and Gentlemen, this match is scheduled for one fall...",
                            "with a 30 minute time limit! There will be no disqualifications and no countouts!",
                            "Introducing first, weighing in at 200 pounds...",
                            "the ZUZ Intercontinental and World Heavyweight Champion...", "Red!",
                            "And his opponent, weighing in at 200 pounds...", "Blue!"));
}

TEST(Announcer, IntroducesATagMatchAndItsWinners) {
    TestMatch test(4);
    test.segment.timeLimit = none;
    test.segment.worldTitleMatch = test.red.currentWorld = test.at(4).currentInter = true;
    EXPECT_THAT(introductions(test),
                ElementsAre("Ladies and Gentlemen, this is a tag team match, scheduled for one fall...",
                            "with no time limit!", "Introducing first, at a total combined weight of 400 pounds...",
                            "the ZUZ World Heavyweight Champion, Red!", "And his partner Rust!",
                            "And their opponents, at a total combined weight of 400 pounds...", "Blue!",
                            "And his partner, the ZUZ Intercontinental Champion, Navy!"));

    // The draws pick a man from each team in turn: the first of Red and Rust, then the second of
    // Blue and Navy. So Red starts against Navy.
    test.random.script({1, 2});
    pickStartingWrestlers(test.match);
    finishMatch(test.match, Corner::blue, Finish::pinfall);
    announceResult(test.match);
    // Only the lines since the introductions are expected, so reading the reporter also has to
    // empty it.
    EXPECT_THAT(test.reporter.heard(),
                ElementsAre("It looks like Red is going to start things off against Navy.", "Ladies and Gentlemen...",
                            "the winner of this match by pinfall...", "Blue & Navy (IC)!"));
    EXPECT_EQ(test.segment.textMatchResult, "Blue & Navy (IC) beat Red (W) & Rust");
    // The world title is at stake and its holder is beaten, but no title note is written for this
    // tag match, and the result above still shows Red with his belt.
    EXPECT_EQ(test.segment.textMatchResultExtra, "-");
}

TEST(Announcer, DeclaresADraw) {
    TestMatch test;
    finishMatch(test.match, Corner::none, Finish::doubleCountout);
    announceResult(test.match);
    // The finish is the second line, straight after the call for attention.
    EXPECT_EQ(test.reporter.heard().at(1), "the referee has counted both wrestlers out of the ring...");
    EXPECT_EQ(test.segment.textMatchResult, "Red drew with Blue");
    EXPECT_EQ(test.segment.textMatchOutcome, "by Double Countout");
}

TEST(TitleNote, TellsWhatBecameOfTheBeltsAtStake) {
    // Red wins except at the time limit. A pinfall, submission or countout can bring him Blue's
    // belt, but a disqualification cannot. The note tells of a belt that he won or kept; where he
    // keeps one and Blue the other, or only Blue keeps his, there is none.
    const struct {
        std::string_view red; // the belts that he holds
        std::string_view blue;
        std::string_view atStake;
        Finish finish;
        const char* note;
    } cases[] = {
        {"WI", "", "WI", Finish::pinfall, "Red successfully defended both the ZUZ World and IC belts."},
        {"", "WI", "I", Finish::countout, "Red became the new ZUZ Intercontinental Champion."},
        {"I", "W", "WI", Finish::submission, "Red added the ZUZ World Championship to his IC Championship."},
        {"", "W", "WI", Finish::pinfall, "Red became the new ZUZ World Champion."},
        {"W", "I", "W", Finish::dq, "Red successfully defended the ZUZ World Championship."},
        {"W", "", "W", Finish::timeLimit, "Red successfully defended the ZUZ World Championship."},
        {"W", "I", "WI", Finish::dq, "A run-in."},
        {"", "W", "W", Finish::timeLimit, "A run-in."},
        {"W", "", "", Finish::pinfall, "A run-in."},
    };
    for (const auto& each : cases) {
        TestMatch test;
        // A string of belts has W before I, so the first letter decides about the world belt and
        // the last about the other. An empty string sets neither.
        const auto mark = [](std::string_view belts, bool& world, bool& inter) {
            world = belts.starts_with('W');
            inter = belts.ends_with('I');
        };
        mark(each.red, test.red.currentWorld, test.red.currentInter);
        mark(each.blue, test.blue.currentWorld, test.blue.currentInter);
        mark(each.atStake, test.segment.worldTitleMatch, test.segment.interTitleMatch);
        // A note from earlier in the match has to survive where there is nothing to tell of the
        // belts, as the last three rows expect.
        test.segment.textMatchResultExtra = "A run-in.";

        finishMatch(test.match, each.finish == Finish::timeLimit ? Corner::none : Corner::red, each.finish);
        announceResult(test.match);
        EXPECT_EQ(test.segment.textMatchResultExtra, each.note);
    }
}

// The energy bound belongs to the higher label, so 95 is still peak. The crowd bound belongs to
// the lower one, so 16 is heavy and 16.1 ear-shattering. The second number chooses between mixed
// (3), cheering (4) and booing (-4).
TEST(FightLabels, ChangeAtTheirBounds) {
    EXPECT_EQ(energyText(95), "Peak Energy");
    EXPECT_EQ(energyText(94.9), "Energetic");
    EXPECT_EQ(energyText(9.9), "Exhausted");
    EXPECT_EQ(crowdText(16, 3), "Heavy Mixed Reaction");
    EXPECT_EQ(crowdText(16.1, 4), "Ear-Shattering Cheering");
    EXPECT_EQ(crowdText(3, -4), "Barely Audible Booing");
}

} // namespace
} // namespace belltime
