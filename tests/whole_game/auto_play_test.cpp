/*
 * Lets the game play itself through its screens for a year, checking the world on the way and the
 * save and each fed's shows at the end.
 */
#include "tests/support/playtest.h"
#include "tests/whole_game/soundness.h"
#include "tools/career/career.h"

namespace belltime {
namespace {

TEST(AutoPlay, PlaysAYearThroughTheScreensWithoutATouch) {
    Harness::Options options;
    options.settings.debugAutoPlay = true;
    auto player = Playtest::newGame("RUV", options);
    const GameState& game = player.game();

    constexpr int secondsOfTheLongestDay = 6;
    // The product is only an upper limit that stops a stuck game; normally the turn of the year
    // ends the loop.
    for (int second = 0; second < showDaysInYear * secondsOfTheLongestDay && game.year == 2021; ++second) {
        player.wait(1000);
        if (player.scene() == "game") {
            ASSERT_TRUE(keepsItsInvariants(game));
        }
    }

    EXPECT_TRUE(player.sees("Mon Wk 1 Jan 2022"));
    EXPECT_TRUE(loadsBackEqual(game));
    for (const Fed& fed : game.fed) {
        EXPECT_GT(fed.totalEventsHeld, 40) << fed.shortName;
        EXPECT_GT(fed.totalPPVsHeld, 6) << fed.shortName;
    }
}

} // namespace
} // namespace belltime
