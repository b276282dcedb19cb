/*
 * Opens the daily news screen in a game prepared for each case, and checks the day it moves on to,
 * the lines it shows, how they are dragged and when the screen closes. Most of the tests queue
 * their own news through readingNews, so that the lines and their places are known beforehand.
 */
#include "scripts/shell/rules/text.h"
#include "tests/support/playtest.h"

namespace belltime {
namespace {

// With nobody old enough to retire, the first Thursday has no news but what was queued.
Playtest readingNews(NewsQueue news) {
    auto player = Playtest::newGame("ZUZ");
    for (Wrestler& wrestler : player.game().wrestler) wrestler.age = 25;
    player.game().dailyNewsTransfer = std::move(news);
    player.goTo("daily_update");
    return player;
}

TEST(DailyUpdate, MovesOnOneDayShowsItsNewsAndWaits) {
    auto player = readingNews({"A show was cancelled.", "<ZUZ Staff> A word in your ear."});
    EXPECT_TRUE(player.sees("Thu Wk 1 Jan 2021"));
    // Plain news gets two dashes in front and is white. A line that starts with a speaker in angle
    // brackets is left as it is and is yellow.
    EXPECT_EQ(player.colourOf("-- A show was cancelled."), textColourWhite);
    EXPECT_EQ(player.colourOf("<ZUZ Staff> A word in your ear."), textColourYellow);
    EXPECT_LT(player.boxOf("-- A show was cancelled.").y, player.boxOf("<ZUZ Staff> A word in your ear.").y);
    // Showing the news empties the queue, so the same lines do not come up again the next day.
    EXPECT_THAT(player.game().dailyNewsTransfer, testing::IsEmpty());

    // No timer is running, so the screen cannot close by itself, and the long wait that follows
    // changes nothing.
    EXPECT_EQ(player.harness().app().timeToNextUpdate(), std::nullopt);
    EXPECT_EQ(player.wait(5000).scene(), "daily_update");
    EXPECT_EQ(player.tap("Continue").scene(), "game");
    EXPECT_TRUE(player.sees("Thu Wk 1 Jan 2021"));
}

TEST(DailyUpdate, RunsThePassExactlyOnceHoweverSoonThePlayerLeaves) {
    // One player leaves at once and the other stays a while. A pass that hung on a timer, or was
    // run again on leaving, would give the two different results.
    for (const int lingering : {0, 3000}) {
        auto player = Playtest::newGame("ZUZ");
        Wrestler& champion = player.game().wrestler[player.game().fed[zuz].currentWorld];
        champion.heat = 10;
        player.game().dayText = Day::sat;
        player.goTo("daily_update").wait(lingering).tap("Continue");
        // One pass takes 0.1 off his heat of 10. Without a pass it would still be 10, and a second
        // would bring it below 9.9.
        EXPECT_EQ(champion.heat, 9.9);
    }
}

Playtest readingTwentyLines() {
    NewsQueue news;
    for (int line = 1; line <= 20; ++line) news.push_back(concat("Line ", line));
    return readingNews(news);
}

TEST(DailyUpdate, KeepsEighteenLinesAndDragsNoFurtherThanTheOldest) {
    auto player = readingTwentyLines();
    EXPECT_FALSE(player.sees("-- Line 2"));
    const double atRest = player.boxOf("-- Line 3").y;

    // The second drag goes on from where the first one ended, so 100 and 50 add up to 150.
    player.drag({900, 300}, {900, 400}).drag({900, 300}, {900, 350});
    EXPECT_DOUBLE_EQ(player.boxOf("-- Line 3").y, atRest + 150);
    // A drag of 500 is more than the list can move, so it stops with its oldest line at 170. The
    // longer drag back up likewise stops where the list was at rest.
    player.drag({900, 200}, {900, 700});
    EXPECT_DOUBLE_EQ(player.boxOf("-- Line 3").y, 170);
    player.drag({900, 700}, {900, 130});
    EXPECT_DOUBLE_EQ(player.boxOf("-- Line 3").y, atRest);
}

TEST(DailyUpdate, IsDraggedWhileAThumbComesDownTremblesAndLifts) {
    constexpr int thumb = 1;
    for (const Point rest : {Point{-100, 500}, Point{20, 500}}) { // on the black bar, and on the news
        auto player = readingTwentyLines();
        platform::App& app = player.harness().app();
        const double atRest = player.boxOf("-- Line 3").y;

        player.harness().look({900, 300});
        app.touchBegan({900, 300});
        app.touchMoved({900, 340});
        app.touchBegan(rest, thumb);
        app.touchMoved({900, 380});
        app.touchMoved(rest + Point{1, 0}, thumb);
        // Only the first finger counts: it has gone from 300 to 380. Neither the thumb's touch nor
        // its tremble of 1 shifts the list.
        EXPECT_DOUBLE_EQ(player.boxOf("-- Line 3").y, atRest + 80);
        app.touchEnded(rest, thumb);
        app.touchMoved({900, 420});
        // Lifting the thumb does not end the drag, so the finger's whole way of 120 still counts.
        EXPECT_DOUBLE_EQ(player.boxOf("-- Line 3").y, atRest + 120);
    }
}

TEST(DailyUpdate, AShortListStaysWhereItIs) {
    auto player = readingNews({"Little happened."});
    const double atRest = player.boxOf("-- Little happened.").y;
    // The drag starts on the line itself, so the list stays put because it is short and not
    // because the touch missed it.
    player.drag({100, atRest + 10}, {100, atRest + 40});
    EXPECT_EQ(player.boxOf("-- Little happened.").y, atRest);
}

TEST(DailyUpdate, IsReadableOnABusyMonday) {
    auto player = Playtest::newGame("ZUZ");
    player.goTo("daily_update").inspect("daily_update_first");
    // The day after the Sunday of week 4 is the Monday of the next month's week 1, when news of
    // contracts comes in.
    player.game().dayText = Day::sun;
    player.game().week = 4;
    player.goTo("daily_update").inspect("daily_update");
    EXPECT_TRUE(player.sees("Mon Wk 1 Feb 2021"));
    EXPECT_TRUE(player.seesPart("has just signed a contract"));
}

TEST(DailyUpdate, LeavesByItselfWhenTheGamePlaysItself) {
    auto player = Playtest::newGame("ZUZ");
    player.game().debugAutoPlay = true;
    // The two waits add up to 1010, so the screen must close by itself between 990 and 1010.
    EXPECT_EQ(player.goTo("daily_update").wait(990).scene(), "daily_update");
    EXPECT_EQ(player.wait(20).scene(), "game");
}

} // namespace
} // namespace belltime
