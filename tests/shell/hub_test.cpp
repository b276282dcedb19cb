/*
 * Plays the game through its screens: Playtest taps labels and reports the scene, the texts and
 * the game state behind them. The tests go from the start screen through the choice of fed to the
 * hub, then into its menus and calendar and back. Each starts its own player, and the calendar
 * test sets the date directly, before the tap that opens the screen.
 */
#include "scripts/shell/saves/slots.h"
#include "tests/support/playtest.h"

namespace belltime {
namespace {

// Finds the middle of the label, then the first touchable item whose box contains that point. If
// there is none, the answer is the platform's content area.
Box buttonUnder(Playtest& player, std::string_view label) {
    const Point middle = player.harness().find(label).value_or(Point{});
    for (const platform::Item& item : player.harness().items()) {
        if (item.touchHandler && item.box().contains(middle)) return item.box();
    }
    return platform::contentArea;
}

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

TEST(NewGame, KeepsNothingOfTheCareerBeforeIt) {
    auto player = Playtest::newGame("ZUZ");
    const auto fresh = std::make_unique<World>(player.game().world());
    player.goTo("daily_update");

    // The clock has stood still, so the same world is drawn again.
    player.goTo("start").tap("New\nGame").tap("ZUZ\nRuza Dezo Viruderod");
    EXPECT_TRUE(player.game().world() == *fresh);
}

TEST(Hub, IsReadableInEveryFedsColours) {
    for (const std::string fed : {"ZUZ", "RUV", "ZAZ"}) Playtest::newGame(fed).inspect("game_" + fed);
}

// The second touch of a double tap lands where the first did, but on the hub that has just opened.
// The button that leads there must therefore share no ground with Advance Game.
TEST(Hub, NeverPlaysTheDayOnTheSecondHalfOfADoubleTap) {
    constexpr std::string_view quit = "Tap here if you're sure you want to quit!";
    const std::vector<std::string_view> waysToTheHub[] = {
        {"Game\nMenu", "Back"},
        {"Game\nMenu", "Load", "Load", "Confirm\n  Load\nSlot 1?"},
        {"Game\nMenu", "Quit", quit, "Load\nGame", "Load"},
        {"Game\nMenu", "Quit", quit, "New\nGame", "ZAZ\nDuzideri Zadadodev Ozodovovu"},
        {"Champions", "Main\nMenu"}, // for all the bottom bars
    };
    auto player = Playtest::newGame("ZUZ");
    // Two of the ways load slot 1, so it must hold a career before they are walked.
    saveSlot(player.harness().app(), player.game(), 1);
    const Box advance = buttonUnder(player, "Advance\nGame");
    for (const auto& way : waysToTheHub) {
        Box lastButton;
        for (const std::string_view label : way) {
            // Measured before the tap, which may change the scene and take the button away.
            lastButton = buttonUnder(player, label);
            player.tap(label);
        }
        // The next way starts from the hub, so there is no point in going on from elsewhere.
        ASSERT_EQ(player.scene(), "game");
        EXPECT_FALSE(lastButton.overlaps(advance)) << way.back();
    }
}

TEST(CalendarScreen, MarksToday) {
    auto player = Playtest::newGame("ZUZ");
    player.game().dayText = Day::sun;
    player.game().week = 4;
    player.tap("Event\nCalendar").inspect("show_calendar");

    // The marker is found by its place in the drawing order, as the second item on the screen.
    const platform::Item marker = player.harness().items().at(1);
    EXPECT_EQ(marker.box().centre(), (Point{1172, platform::visibleBand.y + 555}));
    EXPECT_EQ(player.tap("Main\nMenu").scene(), "game");
}

} // namespace
} // namespace belltime
