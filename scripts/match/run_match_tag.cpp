/*
 * Runs a tag match and names its result screen.
 */
#include "scripts/match/scenes.h"
#include "scripts/match/ui/match_screen.h"

namespace belltime {

void scenes::run_match_tag(Page& page) {
    runMatch(page, "match_result_tag");
}

} // namespace belltime
