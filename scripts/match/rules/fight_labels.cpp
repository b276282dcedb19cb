/*
 * Turns the figures of a match into words for display, by looking numbers up in step tables and
 * joining the pieces, and changes no state.
 */
#include "scripts/match/rules/fight_labels.h"

#include "scripts/shell/rules/steps.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

constexpr Step<std::string_view> energyWords[] = {
    {10, "Exhausted"}, {30, "Very Tired"}, {50, "Tiring"}, {75, "Fairly Energetic"}, {95, "Energetic"},
};

// Runs from high to low for firstAbove, whereas energyWords rises for firstBelow.
constexpr Step<std::string_view> noiseWords[] = {
    {16, "Ear-Shattering"}, {12, "Heavy"}, {8, "Decent"}, {5, "Light"}, {3, "Occasional"},
};

std::string_view reactionWord(int faceIndex) {
    // From -3 to 3 the reaction is mixed; -4 brings boos and 4 cheers.
    if (faceIndex < -3) return "Booing";
    return faceIndex > 3 ? "Cheering" : "Mixed Reaction";
}

} // namespace

std::string_view energyText(double energy) {
    return firstBelow(energyWords, energy, "Peak Energy");
}

std::string crowdText(double crowdHeat, int faceIndex) {
    return concat(firstAbove(noiseWords, crowdHeat, "Barely Audible"), " ", reactionWord(faceIndex));
}

std::string clockText(const GameState& game) {
    return concat("Time: ", game.roundMins, game.roundSecs < 10 ? ":0" : ":", game.roundSecs);
}

} // namespace belltime
