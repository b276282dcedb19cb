/*
 * Declares the scenes around a match, each a function that fills the page it is given.
 */
#pragma once

#include "scripts/shell/ui/page.h"

namespace belltime::scenes {

void tale_of_tape_singles(Page& page);
void tale_of_tape_tag(Page& page);
void match_result_singles(Page& page);
void match_result_tag(Page& page);
void run_match_singles(Page& page);
void run_match_tag(Page& page);

} // namespace belltime::scenes
