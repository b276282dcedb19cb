/*
 * Charts the recent TV shows alone, through the shared chart screen.
 */
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/chart.h"

namespace belltime {

void scenes::display_fed_event_chart(Page& page) {
    chartScreen(page, "display_fed_event_chart", ChartPeriod::recent, {EventType::tv});
}

} // namespace belltime
