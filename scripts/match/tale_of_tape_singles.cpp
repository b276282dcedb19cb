/*
 * Sets the two singles opponents side by side before their match. The shared tale of the tape is
 * set up first with the scene to run next, and the rows of record and ability are then added below
 * it in the order of the calls.
 */
#include "scripts/match/scenes.h"
#include "scripts/match/ui/comparison.h"
#include "scripts/match/ui/tale_of_tape.h"
#include "scripts/shell/rules/text.h"

#include <functional>

namespace belltime {

void scenes::tale_of_tape_singles(Page& page) {
    showTaleOfTape(page, {.top = 102, .height = 72, .textSize = 42}, "run_match_singles");

    const BookedSegment& segment = page.game.segmentRunning();
    // Only the first member of each corner is read, so each team must have at least one.
    const Wrestler& red = page.game.wrestler[segment.team(Corner::red).front().license];
    const Wrestler& blue = page.game.wrestler[segment.team(Corner::blue).front().license];
    Comparison tape(page, {.top = 186, .rowHeight = 47});
    // std::invoke lets a row take either a member pointer, such as wins, or a lambda that words
    // the value. The outer concat turns numbers into text.
    const auto compare = [&](const char* label, auto valueOf) {
        tape.addRow(label, concat(std::invoke(valueOf, red)), concat(std::invoke(valueOf, blue)));
    };
    compare("- Height -", [](const Wrestler& man) { return concat(man.heightFt, "ft ", man.heightIns, "ins "); });
    compare("- Weight -", [](const Wrestler& man) { return concat(man.weight, "lbs"); });
    compare("- Fights -", &Wrestler::matches);
    compare("- Wins -", &Wrestler::wins);
    compare("- Losses -", &Wrestler::losses);
    compare("- Draws -", &Wrestler::draws);
    tape.addGap(14);
    compare("- Speed -", &Wrestler::speed);
    compare("- Stamina -", &Wrestler::stamina);
    compare("- Strength -", &Wrestler::strength);
}

} // namespace belltime
