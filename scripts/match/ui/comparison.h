#pragma once

#include "scripts/shell/ui/table.h"

#include <string>

namespace belltime {

// Rows that set the two corners side by side: red's value, a label, and blue's value.
class Comparison {
public:
    Comparison(const Layer& layer, const TableShape& shape, double valueWidth = 200, double labelWidth = 260);

    // All in white.
    void addRow(std::string label, std::string red, std::string blue);

    // The greater figure is green and the smaller red; equal figures are both yellow.
    void addContest(std::string label, double red, double blue);

    void addGap(double height) { table_.addGap(height); }
    double bottom() const { return table_.bottom(); }

private:
    Table table_;
};

} // namespace belltime
