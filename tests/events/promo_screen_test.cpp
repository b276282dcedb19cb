/*
 * Checks the screen that plays out a booked promo. Both tests book the first wrestler into a
 * segment, adjust the people involved, go straight to the scene and read the texts or colours
 * shown.
 */
#include "scripts/shell/rules/text.h"
#include "tests/match/booked_sides.h"
#include "tests/support/playtest.h"

namespace belltime {
namespace {

TEST(PromoScreen, TellsOfAVideo) {
    auto player = Playtest::newGame("ZUZ");
    GameState& game = player.game();
    Wrestler& star = game.wrestler[bookFirstWrestlers(game, 1).matchWrestler[1].license];
    star.heat = 10;
    star.goodLooks = 16;

    player.goTo("fed_event_run_promo").inspect("promo_video");
    // ElementsAre demands exactly these texts in this order, so an extra line fails as well. A
    // heat of 10 and good looks of 16 lead to a crowd buzz of 8 and one more point of heat.
    EXPECT_THAT(player.texts(),
                testing::ElementsAre("Mon Wk 1 Jan 2021", "Video Promo", star.name,
                                     "was promoted in a snazzy video\npackage on the big screen.",
                                     "The video highlighted all his best moves,\nand showed his good character.",
                                     "Crowd Buzz: 8", "Continue"));
    EXPECT_EQ(star.heat, 11);
}

TEST(PromoScreen, HasRoomForACallOutBetweenTheLongestNames) {
    for (const bool isLong : {false, true}) {
        auto player = Playtest::newGame("ZUZ");
        GameState& game = player.game();
        BookedSegment& segment = bookFirstWrestlers(game, 1);
        segment.promoKind = PromoKind::inRingSpeech;
        segment.bookedOutsideAttacker = coldestWrestler(game, zuz);
        segment.outsideTactics = Tactics::babyface;
        Wrestler& speaker = game.wrestler[segment.matchWrestler[1].license];
        Wrestler& rival = game.wrestler[segment.bookedOutsideAttacker];
        // With both belts the rival's name carries "(W)(IC)", the longest form it takes here. In
        // the long case the two names are equal, and this suffix is what lets the colour checks
        // tell speaker and rival apart.
        rival.matchBooked = rival.currentWorld = rival.currentInter = true;
        if (isLong) speaker.name = rival.name = "WWWWWWWWWWWW MMMMMMMMMMMM";

        player.goTo("fed_event_run_promo").inspect(isLong ? "promo_call_out_long" : "promo_call_out");
        EXPECT_TRUE(player.sees("In-Ring Promo Spot"));
        EXPECT_EQ(player.colourOf(speaker.name), textColourRed);
        EXPECT_EQ(player.colourOf(concat(rival.name, " (W)(IC)")), textColourBlue);
    }
}

} // namespace
} // namespace belltime
