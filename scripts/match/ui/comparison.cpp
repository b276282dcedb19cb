/*
 * Lays out two corners' values in a three-column table with the label in the middle. Plain rows
 * keep the columns' white, while contests colour each figure by how it compares with the other.
 */
#include "scripts/match/ui/comparison.h"

#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

Column whiteColumn(double width) {
    return {"", width, Align::centre, textColourWhite};
}

Cell judged(double figure, double against) {
    if (figure == against) return {number(figure), textColourYellow};
    return {number(figure), figure > against ? textColourGreen : textColourRed};
}

} // namespace

Comparison::Comparison(const Layer& layer, const TableShape& shape, double valueWidth, double labelWidth)
    : table_(layer, shape, {whiteColumn(valueWidth), whiteColumn(labelWidth), whiteColumn(valueWidth)}) {}

void Comparison::addRow(std::string label, std::string red, std::string blue) {
    table_.addRow({std::move(red), std::move(label), std::move(blue)});
}

void Comparison::addContest(std::string label, double red, double blue) {
    // Each figure is judged against the other, hence the swapped arguments: 7 against 5 gives a
    // green 7 and a red 5.
    table_.addRow({judged(red, blue), std::move(label), judged(blue, red)});
}

} // namespace belltime
