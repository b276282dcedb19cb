/*
 * Runs a singles match and names its result screen.
 */
#include "scripts/match/scenes.h"
#include "scripts/match/ui/match_screen.h"

namespace belltime {

void scenes::run_match_singles(Page& page) {
    runMatch(page, "match_result_singles");
}

} // namespace belltime
