/*
 * Goes on to the free agent list once it is shown.
 */
#include "scripts/screens/scenes.h"

namespace belltime {

void scenes::reload_show_free_agents(Page& page) {
    page.onceShown(page.linkTo("show_free_agents"));
}

} // namespace belltime
