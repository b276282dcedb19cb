#include "scripts/match/ui/scoreboard.h"

#include "scripts/match/rules/fight_labels.h"
#include "scripts/shell/rules/dates.h"
#include "scripts/shell/rules/wording.h"
#include "scripts/shell/ui/belts.h"

namespace belltime {
namespace {

constexpr double middleWidth = 280;
constexpr double middleMargin = 22;
constexpr double beltY = 38;

// A row of the board: its box in the middle column, and how far its side labels reach from there.
struct Row {
    double top;
    double height;
    double textSize;
    double sideWidth = 0;

    Box middle() const { return across(top, height, middleWidth); }
};

constexpr Row eventRow{6, 30, 26};
constexpr Row dateRow{36, 27, 24};
constexpr Row headerRow{64, 58, 25};
constexpr Row clockRow{124, 36, 32};
constexpr Row nameRow{70, 84, 54, 458};
constexpr Row energyRow{173, 38, 30, 420};
constexpr Row crowdRow{211, 38, 30, 420};

Text& middleLabel(const Layer& layer, const Row& row, std::string words, Colour colour) {
    return layer.text(std::move(words), row.middle(), {.size = row.textSize, .colour = colour});
}

// Each corner's labels lean on the middle column from their own side.
Text& sideLabel(const Layer& layer, const Row& row, Corner corner, Colour colour, Fit fit = Fit::shrink) {
    const bool isRed = corner == Corner::red;
    const double left = isRed ? row.middle().x - middleMargin - row.sideWidth : row.middle().right() + middleMargin;
    return layer.text(
        "", {left, row.top, row.sideWidth, row.height},
        {.size = row.textSize, .colour = colour, .align = isRed ? Align::right : Align::left, .fit = fit});
}

} // namespace

Scoreboard::SideLabels::SideLabels(const Layer& layer, Corner corner)
    : belts(layer.addLayer()), name(sideLabel(layer, nameRow, corner, cornerColour(corner), Fit::wrapAndShrink)),
      energy(sideLabel(layer, energyRow, corner, textColourYellow)),
      crowd(sideLabel(layer, crowdRow, corner, textColourYellow)) {}

Scoreboard::Scoreboard(const Layer& layer, const GameState& game)
    : game_(game), clock_(middleLabel(layer, clockRow, clockText(game), textColourBlack)), red_(layer, Corner::red),
      blue_(layer, Corner::blue) {
    middleLabel(layer, eventRow, eventLabel(game), textColourBlack);
    middleLabel(layer, dateRow, dateLine(game), textColourBlack);
    layer.paragraph(game.segmentRunning().textMatchHeader, headerRow.middle(),
                    {.size = headerRow.textSize, .colour = textColourBlack});
    middleLabel(layer, energyRow, "- Energy -", textColourYellow);
    middleLabel(layer, crowdRow, "- Crowd Reaction -", textColourYellow);
}

void Scoreboard::showSide(const Side& side) const {
    const SideLabels& labels = side.corner == Corner::red ? red_ : blue_;
    const Wrestler& wrestler = game_.wrestler[side.index];
    labels.name.setText(wrestler.name);
    labels.energy.setText(std::string(energyText(wrestler.energy)));
    labels.crowd.setText(crowdText(side.crowdHeat, wrestler.faceIndex));
    labels.belts.group().clear();
    beltIcons(labels.belts, wrestler, side.corner, beltY);
}

void Scoreboard::showClock() const {
    clock_.setText(clockText(game_));
}

} // namespace belltime
