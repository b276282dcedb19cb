#pragma once

#include "scripts/shell/ui/button.h"
#include "scripts/shell/ui/layer.h"

#include <optional>
#include <string>
#include <vector>

namespace belltime {

struct Column {
    std::string heading;
    double width = 0;
    Align align = Align::centre;
    Colour colour = textColourYellow;
};

struct Cell {
    Cell() = default;
    Cell(const char* words) : text(words) {}
    Cell(std::string words) : text(std::move(words)) {}
    Cell(std::string_view words) : text(words) {}
    Cell(std::string words, Colour ownColour) : text(std::move(words)), colour(ownColour) {}

    std::string text;
    std::optional<Colour> colour; // in place of its column's
};

struct TableShape {
    double top = 0;
    double rowHeight = 56; // from one row to the next
    double textSize = 28;
    double headerHeight = 48;
    double centre = centreX;
    Fit fit = Fit::shrink;
};

// Rows of cells, each row on a panel of its own, under a header if any column has a heading.
class Table {
public:
    // Its columns count from 0.
    class Row {
    public:
        const Box& box(std::size_t column) const { return boxes_.at(column); }
        Text& text(std::size_t column) const { return *texts_.at(column); }

        // For a cell that was left empty.
        Button button(std::size_t column, Command command) const;
        Picture& picture(std::size_t column, std::string_view file, Size size) const;

    private:
        friend class Table;
        explicit Row(const Layer& layer) : layer_(layer) {}

        Layer layer_;
        std::vector<Box> boxes_;
        std::vector<Text*> texts_;
    };

    Table(const Layer& layer, const TableShape& shape, std::vector<Column> columns);

    // Cells that are left out at the end are empty.
    Row addRow(const std::vector<Cell>& cells);
    void addGap(double height) { bottom_ += height; }
    double bottom() const { return bottom_; }

private:
    Box takeStrip(double height);
    Row fill(const Box& strip, const std::vector<Cell>& cells, double textSize) const;

    Layer layer_;
    TableShape shape_;
    std::vector<Column> columns_;
    double bottom_;
};

// A table of white labels, each with its value in yellow beside it.
Table labelledValues(const Layer& layer, const TableShape& shape, double labelWidth, double valueWidth);

} // namespace belltime
