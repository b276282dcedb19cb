/*
 * Places a title above a table and hands back the table, still without rows.
 */
#include "scripts/screens/ui/columns.h"

namespace belltime {

Table titledTable(const Layer& layer, std::string title, TableShape shape, std::vector<Column> columns) {
    constexpr Size titleSize{900, 34};
    layer.text(std::move(title), Box::around({shape.centre, shape.top + titleSize.height / 2}, titleSize),
               {.size = 26});
    // `shape` is a copy, so the caller's is unchanged. A top of 90 puts the table at 124.
    shape.top += titleSize.height;
    return {layer, shape, std::move(columns)};
}

} // namespace belltime
