/*
 * Builds the board over the ring once and afterwards rewrites only the labels that change. The
 * constructor draws the panels and the middle column, then an empty set of labels for each corner.
 * The corners therefore stay blank until showSide has been called for each of them, while the
 * clock has its text from the start. Both show methods read the live game state, so they are to be
 * called after that state has changed.
 */
#include "scripts/match/ui/scoreboard.h"

#include "scripts/match/rules/fight_labels.h"
#include "scripts/shell/rules/dates.h"
#include "scripts/shell/rules/wording.h"
#include "scripts/shell/ui/belts.h"

namespace belltime {
namespace {

constexpr double middleWidth = 280;
constexpr double middleMargin = 28;
constexpr double beltY = 38;

// A row of the board: its box in the middle column, and how far its side labels reach from there.
struct Row {
    double top;
    double height;
    double textSize;
    // Rows that stand only in the middle column leave this at 0. A row given to sideLabel has to
    // set it, or its label has no width.
    double sideWidth = 0;

    Box middle() const { return across(top, height, middleWidth); }
};

constexpr Row eventRow{6, 30, 26};
constexpr Row dateRow{36, 27, 24};
constexpr Row headerRow{66, 56, 24};
constexpr Row clockRow{124, 32, 28};
constexpr Row nameRow{70, 84, 54, 452};
constexpr Row energyRow{174, 37, 30, 394};
constexpr Row crowdRow{211, 37, 30, 394};

Text& middleLabel(const Layer& layer, const Row& row, std::string words, Colour colour) {
    return layer.text(std::move(words), row.middle(), {.size = row.textSize, .colour = colour});
}

// The panels and the middle column. Of its labels only the clock, which is returned, ever changes.
Text& addBoard(const Layer& layer, const GameState& game) {
    layer.plate(across(2, 157, middleWidth + 20));
    // Two thin lines, at 64 and 122, close in the header text and part it from the date above and
    // the clock below.
    for (const double y : {headerRow.top - 2, headerRow.top + headerRow.height}) layer.rule(across(y, 1, middleWidth));
    layer.panel(across(170, 82, 1140));
    // The second panel lies over the middle of the first, at the same height, behind the two
    // yellow captions.
    layer.panel(across(170, 82, middleWidth + 20));

    middleLabel(layer, eventRow, eventLabel(game), textColourBlack);
    middleLabel(layer, dateRow, dateLine(game), textColourBlack);
    layer.paragraph(game.segmentRunning().textMatchHeader, headerRow.middle(),
                    {.size = headerRow.textSize, .colour = textColourBlack});
    middleLabel(layer, energyRow, "- Energy -", textColourYellow);
    middleLabel(layer, crowdRow, "- Crowd Reaction -", textColourYellow);
    return middleLabel(layer, clockRow, clockText(game), textColourBlack);
}

// Each corner's labels lean on the middle column from their own side.
Text& sideLabel(const Layer& layer, const Row& row, Corner corner, Colour colour, Fit fit = Fit::shrink) {
    const bool isRed = corner == Corner::red;
    // Red's box ends 28 points before the middle column and its text is aligned right; blue's
    // starts 28 points after it and is aligned left. Names of different lengths thus keep the same
    // distance from the middle.
    const double left = isRed ? row.middle().x - middleMargin - row.sideWidth : row.middle().right() + middleMargin;
    return layer.text(
        "", {left, row.top, row.sideWidth, row.height},
        {.size = row.textSize, .colour = colour, .align = isRed ? Align::right : Align::left, .fit = fit});
}

} // namespace

// The belts get a layer of their own, so that showSide can clear them without touching the three
// labels.
Scoreboard::SideLabels::SideLabels(const Layer& layer, Corner corner)
    : belts(layer.addLayer()), name(sideLabel(layer, nameRow, corner, cornerColour(corner), Fit::wrapAndShrink)),
      energy(sideLabel(layer, energyRow, corner, textColourYellow)),
      crowd(sideLabel(layer, crowdRow, corner, textColourYellow)) {}

// Members are built in the order of their declaration: clock_ comes first, so addBoard has placed
// the panels before the side labels are added. The stored references point to labels on the given
// layer, so the board must not be used once those are gone.
Scoreboard::Scoreboard(const Layer& layer, const GameState& game)
    : game_(game), clock_(addBoard(layer, game)), red_(layer, Corner::red), blue_(layer, Corner::blue) {}

void Scoreboard::showSide(const Side& side) const {
    const SideLabels& labels = side.corner == Corner::red ? red_ : blue_;
    const Wrestler& wrestler = game_.wrestler[side.index];
    labels.name.setText(wrestler.name);
    labels.energy.setText(std::string(energyText(wrestler.energy)));
    labels.crowd.setText(crowdText(side.crowdHeat, wrestler.faceIndex));
    // The number of icons can differ from call to call, so the old ones go first; otherwise each
    // call would pile new icons on top of them.
    labels.belts.group().clear();
    beltIcons(labels.belts, wrestler, side.corner, beltY);
}

void Scoreboard::showClock() const {
    clock_.setText(clockText(game_));
}

} // namespace belltime
