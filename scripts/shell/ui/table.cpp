/*
 * Lays out a table from the top down. The constructor, addRow and addGap each move bottom_ further
 * down, so rows must be added in the order in which they are to appear. Every row first takes a
 * strip and draws its panel, then fill puts the texts on it and returns a Row, whose boxes serve
 * to place buttons and pictures in its cells.
 */
#include "scripts/shell/ui/table.h"

#include <algorithm>

namespace belltime {
namespace {

constexpr double rowGap = 3;
constexpr double cellPadding = 8;
constexpr double endPadding = 8;

} // namespace

Button Table::Row::button(std::size_t column, Command command) const {
    ButtonLook look = rowButton;
    // Only the height is cut to fit: a default row leaves 53, which is 56 less the gap of 3.
    look.size.height = std::min(look.size.height, box(column).height);
    return {layer_, look, box(column).centre(), std::move(command)};
}

Picture& Table::Row::picture(std::size_t column, std::string_view file, Size size) const {
    return layer_.picture(file, Box::around(box(column).centre(), size));
}

Table::Table(const Layer& layer, const TableShape& shape, std::vector<Column> columns)
    : layer_(layer), shape_(shape), columns_(std::move(columns)), bottom_(shape.top) {
    std::vector<Cell> headings;
    for (const Column& column : columns_) headings.emplace_back(column.heading, textColourWhite);
    // Returning before a strip is taken lets the first row start at the very top of the shape.
    if (std::all_of(headings.begin(), headings.end(), [](const Cell& cell) { return cell.text.empty(); })) return;

    const Box strip = takeStrip(shape_.headerHeight);
    layer_.headerPanel(strip);
    fill(strip, headings, shape_.textSize - 2);
}

Table::Row Table::addRow(const std::vector<Cell>& cells) {
    // Fewer cells than columns are allowed, as fill makes up the rest.
    platform::check(cells.size() <= columns_.size(), "every cell has a column");
    const Box strip = takeStrip(shape_.rowHeight);
    layer_.panel(strip);
    return fill(strip, cells, shape_.textSize);
}

Box Table::takeStrip(double height) {
    double width = 2 * endPadding;
    for (const Column& column : columns_) width += column.width;
    // The gap comes off the panel but not off the step below, so default rows are 53 high and
    // start 56 apart.
    const Box strip{shape_.centre - width / 2, bottom_, width, height - rowGap};
    bottom_ += height;
    return strip;
}

Table::Row Table::fill(const Box& strip, const std::vector<Cell>& cells, double textSize) const {
    Row row(layer_);
    double x = strip.x + endPadding;
    for (const Column& column : columns_) {
        // The box is pushed further down, so until then the number of boxes is the index of this
        // column.
        const Cell cell = row.boxes_.size() < cells.size() ? cells[row.boxes_.size()] : Cell();
        const Box box{x, strip.y, column.width, strip.height};
        const TextStyle style{textSize, cell.colour.value_or(column.colour), column.align, Anchor::middle, shape_.fit};
        row.boxes_.push_back(box);
        // An empty cell gets a text too, so that Row::text works for every column and can be given
        // words later.
        row.texts_.push_back(&layer_.text(cell.text, box.inset(cellPadding, 1), style));
        x += column.width;
    }
    return row;
}

Table labelledValues(const Layer& layer, const TableShape& shape, double labelWidth, double valueWidth) {
    return {layer, shape, {{"", labelWidth, Align::right, textColourWhite}, {"", valueWidth, Align::left}}};
}

} // namespace belltime
