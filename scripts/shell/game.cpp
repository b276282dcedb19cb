/*
 * Builds the main menu, from which the player reaches the other screens or plays the next day.
 * Advancing, by button or by auto-play, goes through the same function: it saves, starts the day's
 * event and picks the next screen from the result.
 */
#include "scripts/shell/rules/dates.h"
#include "scripts/shell/rules/day_dispatch.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/saves/slots.h"
#include "scripts/shell/scenes.h"

namespace belltime {
namespace {

void advanceGame(Page& page) {
    // Called before startTodaysEvent, which recounts the fed, clears bookings and may charge for a
    // cancelled show.
    autoSave(page.app, page.game); // the day goes on even if it fails
    // A day without an event and a day whose event was cancelled both give false, and so lead to
    // the daily update.
    page.goTo(startTodaysEvent(page.game) ? "fed_event" : "daily_update");
}

void showTopTen(Page& page) {
    page.game.pageStart = 1;
    page.goTo("display_rankings");
}

void buttonRow(const Page& page, double y, const std::vector<Command>& commands) {
    constexpr double pitch = 250;
    // One and a half pitches left of the centre suits exactly four buttons: they stand at -375,
    // -125, 125 and 375 from centreX. A row of another length would be off centre.
    double x = centreX - 1.5 * pitch;
    for (const Command& command : commands) {
        Button(page, commandButton, {x, y}, command);
        x += pitch;
    }
}

} // namespace

void scenes::game(Page& page) {
    page.background(concat("wrestling_main_menu_bkgnd", page.game.playerFed.value(), "_free.jpg"));
    buttonRow(page, 235,
              {{"Fed\nCharts", page.linkTo("display_fed_event_chart")},
               {"Event\nCalendar", page.linkTo("show_calendar")},
               {"World\nRecords", page.linkTo("display_records")},
               {"Top 10\nPopular\nWrestlers", [&page] { showTopTen(page); }}});
    buttonRow(page, 445,
              {{"Game\nMenu", page.linkTo("game_menu")},
               {"Champions", page.linkTo("display_champions")},
               {"Feds", page.linkTo("list_feds")},
               {"Advance\nGame", [&page] { advanceGame(page); }}});

    constexpr Box date = across(590, 70, 480);
    page.headerPanel(date);
    page.text(dateLine(page.game), date, {.size = 42});

    page.beforeShown([&page] { page.report("Main Menu Page Viewed"); });
    page.whenAutoPlaying(Millis{1000}, [&page] { advanceGame(page); });
}

} // namespace belltime
