#include "tools/harness/random_player.h"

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
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int contrastChecksOfAScene = 4; // they need the screen drawn, which is slow

void playAtRandom(Playtest& player, std::uint64_t seed, int gestures) {
    Harness& harness = player.harness();
    RandomPlayer hands(harness, seed);
    std::map<std::string, int> visits;

    for (int count = 1; count <= gestures; ++count) {
        const std::string before(player.scene());
        const Gesture gesture = hands.decide();
        if (gesture.words == "New\nGame") continue; // it would put an end to the career under test
        gesture.playOn(harness);

        const std::string scene(player.scene());
        SCOPED_TRACE(concat("gesture ", count, ", \"", gesture.words, "\" on ", before, ", led to ", scene));
        ASSERT_THAT(layoutFaults(harness), IsEmpty());
        if (scene == before) continue;
        if (++visits[scene] <= contrastChecksOfAScene) {
            ASSERT_THAT(contrastFaults(harness), IsEmpty());
        }
        ASSERT_TRUE(keepsItsInvariants(player.game()));
        if (scene == "daily_update") {
            ASSERT_TRUE(loadsBackEqual(player.game()));
        }
    }
    EXPECT_THAT(player.console(), Not(Contains(HasSubstr("There is no scene"))));
    EXPECT_THAT(player.console(), Not(Contains(HasSubstr("cannot be loaded"))));
}

// At the hub of a career that has been played so far on the rules alone, and saved.
Playtest resume(const Career& career) {
    Playtest player;
    saveSlot(player.harness().app(), career.game(), 1);
    player.tap("Load\nGame").tap("Load");
    EXPECT_TRUE(player.sees(dateLine(career.game())));
    return player;
}

TEST(RandomPlayer, FindsNoFaultInANewGame) {
    auto player = Playtest::newGame("ZUZ");
    playAtRandom(player, 1, 5000);
    EXPECT_GT(player.game().fed[zuz].totalEventsHeld, 2) << "He should get through some cards of his own";
}

TEST(RandomPlayer, FindsNoFaultLateInACareerWithAnEmptyFed) {
    Career career(2, ruv, Management::neglectful);
    career.playYears(15);
    ASSERT_EQ(career.game().fed[ruv].wrestlers, 0);

    Playtest player = resume(career);
    playAtRandom(player, 2, 3500);
}

TEST(RandomPlayer, FindsNoFaultLateInAThrivingCareer) {
    Career career(3, zaz, Management::diligent);
    career.playYears(15);

    Playtest player = resume(career);
    playAtRandom(player, 3, 4000);
}

} // namespace
} // namespace belltime
