/*
 * Charts the best TV show and the best PPV of each fed.
 */
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/chart.h"

namespace belltime {

void scenes::display_fed_all_time_chart(Page& page) {
    chartScreen(page, "display_fed_all_time_chart", ChartPeriod::allTime, {EventType::tv, EventType::ppv});
}

} // namespace belltime
