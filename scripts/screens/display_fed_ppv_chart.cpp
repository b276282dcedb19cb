/*
 * Charts the recent PPVs alone, through the shared chart screen.
 */
#include "scripts/screens/scenes.h"
#include "scripts/screens/ui/chart.h"

namespace belltime {

void scenes::display_fed_ppv_chart(Page& page) {
    chartScreen(page, "display_fed_ppv_chart", ChartPeriod::recent, {EventType::ppv});
}

} // namespace belltime
