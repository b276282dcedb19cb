/*
 * Fills a layer with two wrestlers set against each other, red on the left and blue on the right,
 * mirrored about the centre line. The background goes down first, then each wrestler's name, bio
 * and belts, then their abilities, and at the bottom their past matches. The positions are fixed
 * numbers that depend on one another, so a change to one block may push it into the next.
 */
#include "scripts/events/ui/wrestler_comparison.h"

#include "scripts/match/ui/comparison.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"
#include "scripts/shell/ui/belts.h"

namespace belltime {
namespace {

constexpr double rowHeight = 39;
constexpr double textSize = 25;

void introduce(const Layer& layer, const Wrestler& wrestler, Corner corner) {
    constexpr double width = 600;
    const bool isRed = corner == Corner::red;
    const Align towardsCentre = isRed ? Align::right : Align::left;
    // Both boxes are 600 wide and stop 8 short of the centre line, red's reaching left and blue's
    // reaching right. The text is aligned towards the centre, so the two names face each other
    // across the gap.
    const Box name{isRed ? centreX - 8 - width : centreX + 8, 12, width, 54};
    const Box bio{name.x, name.bottom() + 2, width, 36};

    layer.plate(name);
    layer.text(concat(wrestler.fedRanking, ". ", wrestler.name), name.inset(16, 2),
               {.size = 36, .colour = cornerColour(corner), .align = towardsCentre});
    layer.text(bioLine(wrestler), bio.inset(16, 0), {.size = 24, .align = towardsCentre});
    beltIcons(layer, wrestler, corner, 304);
}

void compareAbilities(const Layer& layer, const Wrestler& red, const Wrestler& blue) {
    // Six rows of 39 from 110 end at 344, just above the heading at 350, so there is no space for
    // a seventh.
    Comparison rows(layer, {.top = 110, .rowHeight = rowHeight, .textSize = textSize + 2});
    rows.addContest("- Skill -", red.skill, blue.skill);
    rows.addContest("- Speed -", red.speed, blue.speed);
    rows.addContest("- Stamina -", red.stamina, blue.stamina);
    rows.addContest("- Strength -", red.strength, blue.strength);
    rows.addContest("- Work Rate -", red.workRate, blue.workRate);
    rows.addContest("- Fan Buzz -", red.heat, blue.heat);
}

void compareRecords(const Layer& layer, const Wrestler& red, const Wrestler& blue) {
    layer.text("Record (Last 5 Matches)", across(350, 38));
    const Column result{"Result", 100};
    const Column opponent{"Opponent", 400};
    const Column buzz{"Buzz", 100};
    // Blue's columns run in the reverse order of red's, which brings the two buzz columns together
    // in the middle for comparison.
    Table table(layer,
                {.top = 390,
                 .rowHeight = rowHeight,
                 .textSize = textSize,
                 .headerHeight = rowHeight,
                 .fit = Fit::wrapAndShrink},
                {result, opponent, buzz, buzz, opponent, result});
    // A row pairs the entries that have the same number, which need not be from the same match.
    // Red's keys drive the loop, so blue's history must have them too.
    for (const int entry : red.history.keys()) {
        const MatchHistoryEntry& left = red.history[entry];
        const MatchHistoryEntry& right = blue.history[entry];
        table.addRow({textOf(left.winLoss), left.opponent, number(left.heat), number(right.heat), right.opponent,
                      textOf(right.winLoss)});
    }
}

} // namespace

void showComparison(const Layer& layer, const Wrestler& red, const Wrestler& blue) {
    layer.background("wrestling_compare_bkgnd.jpg");
    introduce(layer, red, Corner::red);
    introduce(layer, blue, Corner::blue);
    compareAbilities(layer, red, blue);
    compareRecords(layer, red, blue);
}

} // namespace belltime
