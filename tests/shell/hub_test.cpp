#include "tests/support/playtest.h"

namespace belltime {
namespace {

TEST(NewGame, LeadsThroughTheChoiceOfFedToItsHub) {
    Playtest player;
    player.inspect("start");
    EXPECT_FALSE(player.canTap("Debug"));

    player.tap("New\nGame").inspect("fed_choice");
    EXPECT_TRUE(player.sees("$20000000"));
    EXPECT_EQ(player.game().playerFed, noFed);

    player.tap("RUV\nD-Izer Evadazeza");
    EXPECT_EQ(player.game().playerFed, ruv);
    EXPECT_TRUE(player.seesPicture("wrestling_main_menu_bkgnd2_free.jpg"));
    EXPECT_TRUE(player.sees("Mon Wk 1 Jan 2021"));
}

TEST(Hub, IsReadableInEveryFedsColours) {
    for (const std::string fed : {"ZUZ", "RUV", "ZAZ"}) Playtest::newGame(fed).inspect("game_" + fed);
}

TEST(CalendarScreen, MarksToday) {
    auto player = Playtest::newGame("ZUZ");
    player.game().dayText = Day::sun;
    player.game().week = 4;
    player.tap("Event\nCalendar").inspect("show_calendar");

    const platform::Item marker = player.harness().items().at(1);
    EXPECT_EQ(marker.box().centre(), (Point{1172, platform::visibleBand.y + 555}));
    EXPECT_EQ(player.tap("Main\nMenu").scene(), "game");
}

} // namespace
} // namespace belltime
