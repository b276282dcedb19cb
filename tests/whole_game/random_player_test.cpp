/*
 * Sends a seeded random player through the screens and checks the game after each gesture.
 * WatchedPlay asks the player for a gesture, plays it, waits for the screen to settle and checks
 * the layout; on arrival at another scene it checks the world as well. The tests differ in where
 * the play starts: a new game, an edited roster, or a career of fifteen years that was played
 * without screens and then loaded from a slot.
 */
#include "tools/harness/random_player.h"

#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/saves/slots.h"
#include "tests/support/playtest.h"
#include "tests/support/screen_check.h"
#include "tests/whole_game/soundness.h"
#include "tools/career/career.h"

#include <map>

namespace belltime {
namespace {

using testing::Contains;
using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int contrastChecksOfAScene = 4; // they need the screen drawn, which is slow
constexpr platform::Millis breather{250}; // after a gesture: time enough for a slide to end

// A random player, with somebody looking over his shoulder.
class WatchedPlay {
public:
    WatchedPlay(Playtest& player, std::uint64_t seed) : player_(player), hands_(player.harness(), seed) {}

    void play(int gestures) {
        // Stops at the first failure of the test, since later faults might only follow from it.
        // The console is read once, at the end.
        for (int count = 0; count < gestures && !testing::Test::HasFailure(); ++count) make(hands_.decide());
        EXPECT_THAT(player_.console(), Not(Contains(HasSubstr("There is no scene"))));
        EXPECT_THAT(player_.console(), Not(Contains(HasSubstr("cannot be loaded"))));
    }

private:
    void make(const Gesture& gesture) {
        // The gesture is dropped but still counts towards the number asked for.
        if (gesture.words == "New\nGame") return; // it would put an end to the career under test
        // A copy, because the gesture may change the scene.
        const std::string before(player_.scene());
        gesture.playOn(player_.harness());
        player_.harness().wait(breather);

        const std::string scene(player_.scene());
        // Attached to any failure in the checks below, so that it names the gesture that led
        // there.
        SCOPED_TRACE(concat("gesture ", ++made_, ", \"", gesture.words, "\" on ", before, ", led to ", scene));
        checkLayout();
        if (scene != before) checkArrival(scene);
    }

    // The editor slides out of the keyboard's way, and so out of the band.
    void checkLayout() {
        const std::vector<std::string> faults = layoutFaults(player_.harness());
        if (player_.harness().app().focusedField() != nullptr) {
            EXPECT_THAT(faults, Each(EndsWith("leaves the visible band")));
        } else {
            EXPECT_THAT(faults, IsEmpty());
        }
    }

    void checkArrival(const std::string& scene) {
        EXPECT_TRUE(keepsItsInvariants(player_.game()));
        if (scene == "daily_update") {
            EXPECT_TRUE(loadsBackEqual(player_.game()));
        }
        // The count is kept for each scene by name and lasts as long as this object, so only the
        // first four arrivals are inspected.
        if (++visits_[scene] <= contrastChecksOfAScene) {
            player_.inspect(concat(testing::UnitTest::GetInstance()->current_test_info()->name(), "-", scene));
        }
    }

    Playtest& player_;
    RandomPlayer hands_;
    std::map<std::string, int> visits_;
    int made_ = 0;
};

// At the hub of a career that has been played so far on the rules alone, and saved.
Playtest resume(const Career& career) {
    // Takes the career through a real save: it is written to slot 1 and loaded by touch. The date
    // shows that the right world came back.
    Playtest player;
    saveSlot(player.harness().app(), career.game(), 1);
    player.tap("Load\nGame").tap("Load");
    EXPECT_TRUE(player.sees(dateLine(career.game())));
    return player;
}

TEST(RandomPlayer, FindsNoFaultInANewGame) {
    auto player = Playtest::newGame("ZUZ");
    WatchedPlay(player, 1).play(5000);
    EXPECT_GT(player.game().fed[zuz].totalEventsHeld, 2) << "He should get through some cards of his own";
}

TEST(RandomPlayer, FindsNoFaultWithARosterThatHeHasEdited) {
    auto player = Playtest::newGame("ZUZ");
    // One object for the whole test, so the random sequence and the visit counts carry on from one
    // wrestler to the next.
    WatchedPlay play(player, 4);
    GameState& game = player.game();
    for (int place = 1; place <= 30; ++place) {
        // Set before the scene is opened, so that the editor starts on this wrestler. The loop
        // below then plays single gestures until one leaves the editor. It must also watch for
        // failure, because play does nothing after one and the scene would never change.
        game.statsIndex = wrestlerAt(game, zuz, Place{place});
        player.goTo("show_edit_wrestler");
        while (player.scene() == "show_edit_wrestler" && !HasFailure()) play.play(1);
    }
    play.play(2000);
}

TEST(RandomPlayer, FindsNoFaultLateInACareerWithAnEmptyFed) {
    Career career(2, ruv, Management::neglectful);
    career.playYears(15);
    // The test means nothing unless neglect has really emptied the fed.
    ASSERT_EQ(career.game().fed[ruv].wrestlers, 0);

    Playtest player = resume(career);
    WatchedPlay(player, 2).play(3000);
}

TEST(RandomPlayer, FindsNoFaultLateInAThrivingCareer) {
    Career career(3, zaz, Management::diligent);
    career.playYears(15);

    Playtest player = resume(career);
    WatchedPlay(player, 3).play(4000);
}

} // namespace
} // namespace belltime
