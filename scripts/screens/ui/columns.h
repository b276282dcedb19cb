#pragma once

#include "scripts/shell/ui/table.h"

#include <string>
#include <vector>

// What the tables of the rosters and the league have in common.
namespace belltime {

inline Column labelColumn(double width) {
    return {"", width, Align::right, textColourWhite};
}

inline Column valueColumn(double width) {
    return {"", width, Align::left};
}

inline Column buttonColumn() {
    return {"", rowButton.size.width + 8};
}

// The title stands at `shape.top`, and the table under it.
Table titledTable(const Layer& layer, std::string title, TableShape shape, std::vector<Column> columns);

} // namespace belltime
