/*
 * Draws the background and two lines of text across the page; the lower one ends at 110, so a
 * page's own content belongs below that.
 */
#include "scripts/events/ui/event_poster.h"

#include "scripts/shell/rules/dates.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"

namespace belltime {

void eventPoster(const Page& page) {
    page.background("wrestling_event_card_bkgnd.jpg");
    page.text(concat(eventLabel(page.game), " Event"), across(36, 46), {.size = 40});
    page.text(dateLine(page.game), across(82, 28), {.size = 24});
}

} // namespace belltime
