/*
 * Builds the lines of a band from cells, and the cells of a list from its columns. Columns turns
 * column numbers into positions by adding up widths, so headings, details and totals agree on
 * where each column stands. What it answers goes to line() or boldLine(), which sort the cells and
 * trim those that would run into the next.
 */
#include "platform/report/band.h"

namespace qarv::report {
namespace {

constexpr int gutter = 50;

Align alignOf(const Picture& picture) {
    return picture.kind() == Picture::Kind::Number ? Align::Right : Align::Left;
}

}  // namespace

// A cell ends where its neighbour begins, whatever width it was given.
Band& Band::line(std::vector<Cell> cells) {
    // Cells may come in any order: totals() puts its label last though it stands leftmost.
    // Trimming needs them from left to right: with cells at 0 and 300, a width of 500 becomes 300
    // - 0 - 50 = 250.
    std::ranges::stable_sort(cells, {}, &Cell::x);
    for (size_t i = 0; i + 1 < cells.size(); ++i)
        cells[i].width = std::min(cells[i].width, cells[i + 1].x - cells[i].x - gutter);
    lines_.push_back({std::move(cells)});
    return *this;
}

Band& Band::boldLine(std::vector<Cell> cells) {
    for (Cell& cell : cells) cell.bold = true;
    return line(std::move(cells));
}

Band& Band::rule() {
    lines_.push_back({.gap = 50, .rule = true});
    return *this;
}

Band& Band::gap(int height) {
    lines_.push_back({.gap = height});
    return *this;
}

Band& Band::image(Image image) {
    image_ = std::move(image);
    return *this;
}

Band& Band::add(const Band& more) {
    lines_.insert(lines_.end(), more.lines_.begin(), more.lines_.end());
    return *this;
}

// The left edge of the column after the last is accepted too, and is the width of the whole list;
// across() needs it for its right edge.
int Columns::left(size_t column) const {
    int x = 0;
    for (size_t i = 0; i < column; ++i) x += columns_.at(i).width;
    return x;
}

Cell Columns::across(size_t first, size_t last, const QString& text, Align align) const {
    // With columns of 1000, 2000 and 1500, columns 1 to 2 give x 1000 and width 4500 - 1000 - 50 =
    // 3450.
    return {left(first), left(last + 1) - left(first) - gutter, text, align};
}

std::vector<Cell> Columns::headings() const {
    std::vector<Cell> cells;
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].heading.isEmpty()) continue;
        // A heading also spans the columns without one that follow it.
        size_t last = i;
        while (last + 1 < columns_.size() && columns_[last + 1].heading.isEmpty()) ++last;
        // A heading on the right keeps to its own column, so that it ends where its numbers end.
        const Align align = alignOf(columns_[i].picture);
        cells.push_back(across(i, align == Align::Left ? last : i, columns_[i].heading, align));
        cells.back().overflow = Overflow::Shrink;
    }
    return cells;
}

std::vector<Cell> Columns::cells(const std::vector<Value>& values, size_t first) const {
    std::vector<Cell> cells;
    cells.reserve(values.size() + 1);
    for (size_t i = first; const Value& value : values) {
        const Column& column = columns_.at(i);
        // A number in a text column shrinks instead of losing its last digits.
        const bool isText = column.picture.kind() == Picture::Kind::Text && !value.isNumber();
        cells.push_back(across(i, i, column.picture.format(value), alignOf(column.picture)));
        cells.back().overflow = column.wrap ? Overflow::Wrap : isText ? Overflow::Elide : Overflow::Shrink;
        ++i;
    }
    return cells;
}

std::vector<Cell> Columns::totals(const QString& label, size_t first,
                                  const std::vector<Value>& values) const {
    std::vector<Cell> line = cells(values, first);
    line.push_back(across(0, first - 1, label, Align::Right));
    return line;
}

}  // namespace qarv::report
