/*
 * Plays booked matches through the real screens and checks what the player sees and at which
 * moment. atMatch books the bout, allowOnly makes the action predictable, waitFor runs on to the
 * frame where a line appears, and expectAfter measures onwards from there. The simulated cases
 * check where an unwatched match leads and put its line-up on the backdrops of the feds.
 */
#include "scripts/match/rules/fight_labels.h"
#include "scripts/match/ui/match_screen.h"
#include "scripts/shell/rules/text.h"
#include "tests/support/playtest.h"
#include "tests/support/test_match.h"

namespace belltime {
namespace {

constexpr int period = 2000; // a new game's commentary speed

Playtest atMatch(int participants) {
    auto player = Playtest::newGame("ZUZ");
    bookEvenMatch(player.game(), participants);
    player.game().segmentRunning().textMatchHeader = "Main Event";
    return player;
}

Wrestler& entrant(Playtest& player, int entry) {
    return player.game().wrestler[player.game().segmentRunning().matchWrestler[entry].license];
}

// Leaves the wrestlers one move to choose from, and no taste for anything else.
void allowOnly(Playtest& player, const MoveData& move) {
    for (MoveData& row : player.game().moveData.rows) row = move;
    for (Wrestler& wrestler : player.game().wrestler) {
        wrestler.monsterRating = wrestler.naturalHeel = wrestler.heroRating = 1;
    }
    entrant(player, 1).workRate = 20;
}

// Stops at the very frame that shows it.
void waitFor(Playtest& player, std::string_view partOfText) {
    while (!player.seesPart(partOfText)) {
        // No next update means that nothing more will change on screen, so waiting on would never
        // end. The assertion leaves only this helper; the calling test goes on.
        const auto nextFrame = player.harness().app().timeToNextUpdate();
        ASSERT_TRUE(nextFrame.has_value()) << "The match ended without " << partOfText;
        player.harness().wait(nextFrame.value_or(Millis{0}));
    }
}

// Pins the change to the millisecond: the text must be missing at millis - 1 and present at
// millis. The clock stays at that moment, so in a row of calls each one counts from the line
// before it.
void expectAfter(Playtest& player, int millis, std::string_view text) {
    EXPECT_FALSE(player.wait(millis - 1).sees(text));
    EXPECT_TRUE(player.wait(1).sees(text));
}

TEST(WatchedMatch, GivesEachLineOfTheOpeningItsTimeAndItsCornersColour) {
    auto player = atMatch(2);
    player.goTo("run_match_singles");
    EXPECT_EQ(player.colourOf("Ladies and Gentlemen, this match is scheduled for one fall..."), textColourBlack);
    EXPECT_TRUE(player.sees("Time: 0:00"));
    EXPECT_TRUE(player.sees("Decent Mixed Reaction"));

    expectAfter(player, period, "with a 30 minute time limit!");
    // Two periods, because the line that gives the wrestler's weight comes before his name. Blue's
    // name follows Red's in the same way, which puts it 5 periods, or 10 seconds, after the
    // opening line.
    expectAfter(player, 2 * period, "Red!");
    expectAfter(player, 2 * period, "Blue!");
    EXPECT_EQ(player.colourOf("Red!"), textColourRed);
    EXPECT_EQ(player.colourOf("Blue!"), textColourBlue);
}

TEST(WatchedMatch, CountsAPinfallBySecondsAndEndsOnTheResult) {
    auto player = atMatch(2);
    // The huge damage wears Blue out in one blow, and defendFinish leaves him on the mat, where he
    // can be covered.
    allowOnly(player, {.name = "a slam", .damage = 9000, .defendFinish = Position::onMat, .text = {{7, none, none}}});
    waitFor(player.goTo("run_match_singles"), "Red goes for the cover...");
    // The right edge is tested for Red's texts and the left edge for Blue's, so neither side may
    // reach across the centre.
    for (const char* reds : {"Red", "Peak Energy"}) EXPECT_LT(player.boxOf(reds).right(), centreX) << reds;
    for (const char* blues : {"Blue", "Exhausted"}) EXPECT_GT(player.boxOf(blues).x, centreX) << blues;

    // The cover line stands for a full period of 2000 ms, but the count runs by the second
    // whatever the commentary speed. The result is therefore due 2000 + 3 * 1000 = 5000 ms after
    // the cover.
    expectAfter(player, period, "1");
    expectAfter(player, 1000, "2");
    player.inspect("fight_count");
    expectAfter(player, 1000, "3");
    expectAfter(player, 1000, "That's it! Red gets the pinfall, and wins the match. ");
    EXPECT_FALSE(player.sees("3"));
    // The result stays up for 4 periods. One millisecond before they end the device must still be
    // kept awake, and it is released once the next scene is there.
    EXPECT_EQ(player.wait(4 * period - 1).scene(), "run_match_singles");
    EXPECT_TRUE(player.harness().device().isKeptAwake());
    EXPECT_EQ(player.wait(1).scene(), "match_result_singles");
    EXPECT_FALSE(player.harness().device().isKeptAwake());
}

TEST(WatchedMatch, GivesEachTickOfAHoldOnePeriod) {
    auto player = atMatch(2);
    allowOnly(player, {.name = "a lock", .submission = true, .target = BodyPart::arms, .text = {{9, none, none}}});
    waitFor(player.goTo("run_match_singles"), "Red locks Blue into a lock.");
    expectAfter(player, 4 * period, "Red has the hold well locked in on Blue.");
    expectAfter(player, period, "Time: 0:15");
}

TEST(WatchedMatch, ShowsAReversalTogetherWithItsMove) {
    auto player = atMatch(2);
    allowOnly(player, {.name = "a slam", .reverse = true, .execTime = 5, .text = {{7, none, none}}});
    waitFor(player.goTo("run_match_singles"), "Blue reverses it.");
    EXPECT_TRUE(player.sees("Blue hits Red with a slam."));

    // The reversal shares the screen with its move, so the clock taken here must stand still for
    // the rest of the period and move on within 100 ms after it.
    const std::string clock = clockText(player.game());
    EXPECT_TRUE(player.wait(period - 1).sees(clock));
    EXPECT_FALSE(player.wait(100).sees(clock));
}

TEST(WatchedMatch, ShowsATeamsBeltOnlyWhileItsHolderIsInTheRing) {
    auto player = atMatch(4);
    entrant(player, 2).currentWorld = true;
    player.goTo("run_match_tag");
    // Entry 2, the champion, is Rust. The loop compares belt and name once a second, and the
    // counter makes sure that he was seen at all; otherwise a match without him would pass.
    int secondsWithBelt = 0;
    for (; player.scene() == "run_match_tag"; player.wait(1000)) {
        ASSERT_EQ(player.seesPicture("world_title_belt.png"), player.colourOf("Rust").has_value());
        if (player.sees("Rust")) ++secondsWithBelt;
    }
    EXPECT_GT(secondsWithBelt, 0);
    EXPECT_EQ(player.scene(), "match_result_tag");
}

TEST(WatchedMatch, IsReadableWithEverydayNames) {
    auto player = Playtest::newGame("ZUZ");
    GameState& game = player.game();
    game.activeFed = zuz;
    game.segmentRunning() = {.participants = 2,
                             .matchWrestler = {{{{game.fed[zuz].currentWorld}, {game.fed[zuz].currentInter}}}},
                             .textMatchHeader = "WORLD & IC CHAMPIONSHIP MATCH"};
    player.goTo("run_match_singles").wait(3 * period).inspect("fight_opening");
    player.wait(40 * period).inspect("fight");
}

TEST(WatchedMatch, IsReadableThroughoutWithTheLongestNames) {
    auto player = atMatch(4);
    for (int entry = 1; entry <= 4; ++entry) {
        Wrestler& wrestler = entrant(player, entry);
        // Both forms are 25 characters long: twelve W, a space, eleven M and the entry's number,
        // or 25 W without a space at which the name could be broken.
        wrestler.name = entry % 2 == 0 ? concat("WWWWWWWWWWWW MMMMMMMMMMM", entry) : std::string(25, 'W');
        wrestler.heat = 20;
        wrestler.naturalHeel = 20;
        wrestler.currentWorld = wrestler.currentInter = entry <= 2;
    }
    player.game().segmentRunning().noDQ = true;
    player.game().segmentRunning().textMatchHeader = "INTERCONTINENTAL CHAMPIONSHIP MATCH";
    waitFor(player.goTo("run_match_tag"), "the referee");
    player.inspect("fight_longest");
    while (player.scene() == "run_match_tag") player.wait(period);
}

TEST(SimulatedMatch, TakesNoTimeAndShowsItsResultOnlyToAPlayerAtTheEvent) {
    auto player = atMatch(4);
    player.game().watchFight = false;
    EXPECT_EQ(player.goTo("run_match_tag").scene(), "match_result_tag");
    // A filled history entry shows that the match was really fought and settled, not just skipped.
    EXPECT_TRUE(entrant(player, 4).history[1].isFilled());

    // A player who stays away is sent past the match's own result, straight to the results of the
    // event.
    player.game().attendEvent = false;
    player.game().matchesOnCard = 1;
    EXPECT_EQ(player.goTo("run_match_tag").scene(), "fed_event_show_results");
}

// It is over too soon to be caught on screen, so its picture is put up alone.
TEST(SimulatedMatch, HasALineUpThatIsReadableOnEveryBackdrop) {
    auto player = atMatch(4);
    GameState& game = player.game();
    platform::App& app = player.harness().app();
    // The scene holds the game by reference, so it is registered once and the loop only changes
    // the fed, the event and the line-up before it goes there again.
    app.addScene(sceneNameOf("backdrop"), [&](platform::Scene& scene) { autoFightScreen(Page(app, scene, game)); });

    const std::string team = "WWWWWWWWWWWW MMMMMMMMMMMM (W)(IC) & WWWWWWWWWWWW MMMMMMMMMMMM";
    for (const FedId fed : allFeds) {
        for (const EventType kind : {EventType::tv, EventType::ppv}) {
            game.activeFed = fed;
            game.eventType = kind;
            game.segmentRunning().textMatchLineUp = fed == zuz ? concat(team, " vs ", team) : "Red (W) vs Blue";
            player.goTo("backdrop").inspect(concat("backdrop_", fed.value(), "_", kind));
        }
    }
}

} // namespace
} // namespace belltime
