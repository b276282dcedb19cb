/*
 * Shows the calendar with a marker on the current day.
 */
#include "scripts/shell/scenes.h"

namespace belltime {

void scenes::show_calendar(Page& page) {
    // The grid of the picture.
    constexpr Size cell{158, 108};
    constexpr Point firstMonday{224, 231};
    // Day and week count from 1, so day 3 of week 2 lies 316 to the right of the first Monday and
    // 108 below it.
    const Point today{cell.width * (static_cast<int>(page.game.dayText) - 1), cell.height * (page.game.week - 1)};

    page.background("wrestling_calendar_bkgnd.jpg");
    page.picture("wrestling_day_marker.png", Box::around(firstMonday + today, cell));
    bottomButtonBar(page, {page.mainMenu()});
}

} // namespace belltime
