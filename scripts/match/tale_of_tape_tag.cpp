#include "scripts/match/scenes.h"
#include "scripts/match/ui/comparison.h"
#include "scripts/match/ui/tale_of_tape.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

std::string combinedWeight(const GameState& game, Corner corner) {
    int pounds = 0;
    for (const MatchWrestler& member : game.segmentRunning().team(corner)) {
        pounds += game.wrestler[member.license].weight;
    }
    return concat(pounds, "lbs");
}

} // namespace

void scenes::tale_of_tape_tag(Page& page) {
    showTaleOfTape(page, {.top = 300, .height = 190, .textSize = 44}, "run_match_tag");

    // With columns as wide as the offset, each weight stands under the middle of its team.
    Comparison tape(page, {.top = 514, .rowHeight = 76, .textSize = 34}, cornerOffset, cornerOffset);
    tape.addRow("- Combined Weight -", combinedWeight(page.game, Corner::red), combinedWeight(page.game, Corner::blue));
}

} // namespace belltime
