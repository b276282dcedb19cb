/*
 * Goes on to the roster list once it is shown.
 */
#include "scripts/screens/scenes.h"

namespace belltime {

void scenes::reload_show_roster(Page& page) {
    page.onceShown(page.linkTo("show_roster"));
}

} // namespace belltime
