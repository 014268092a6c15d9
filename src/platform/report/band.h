// A band is a strip of a page: some lines of cells, rules and a picture. Every measure is in thousandths
// of an inch, across from the left margin.
#pragma once

#include <QStringList>

#include <vector>

#include "platform/values/picture.h"

namespace qarv::report {

enum class Align : uint8_t { Left, Centre, Right };

// What gives way when a text is wider than its cell.
enum class Overflow : uint8_t {
    Elide,
    // The type gets smaller; for numbers, dates and whatever else must be read whole.
    Shrink,
    // The band gets taller.
    Wrap,
};

struct Cell {
    int x;
    int width;
    QString text;
    Align align = Align::Left;
    Overflow overflow = Overflow::Elide;
    bool bold = false;
    // Of the report's type size, in percent.
    int scale = 100;
};

// Within a text, these become the number of the page and the number of pages.
inline constexpr QChar pageNumber{0xF8F0};
inline constexpr QChar pageCount{0xF8F1};

class Band {
public:
    struct Line {
        std::vector<Cell> cells;
        // A line without cells is a gap of this height, with a rule across it or not.
        int gap = 0;
        bool rule = false;
    };
    struct Image {
        int x, width, height;
        QString file;
    };

    Band& line(std::vector<Cell> cells);
    Band& boldLine(std::vector<Cell> cells);
    Band& rule();
    Band& gap(int height);
    // At the top of the band, keeping its proportions.
    Band& image(Image image);
    Band& add(const Band& more);

    const std::vector<Line>& lines() const { return lines_; }
    const std::optional<Image>& image() const { return image_; }

private:
    std::vector<Line> lines_;
    std::optional<Image> image_;
};

// The columns of a list, so that headings, details and totals line up.
class Columns {
public:
    struct Column {
        QString heading;
        int width;
        // Numbers go to the right.
        Picture picture;
        bool wrap = false;
    };

    Columns(std::vector<Column> columns) : columns_(std::move(columns)) {}
    Columns(std::initializer_list<Column> columns) : columns_(columns) {}

    std::vector<Cell> headings() const;
    // A value for each column in turn, beginning with column `first`.
    std::vector<Cell> cells(const std::vector<Value>& values, size_t first = 0) const;
    // A text across the columns from `first` to `last`.
    Cell across(size_t first, size_t last, const QString& text, Align align = Align::Left) const;
    // A label across the columns before `first`, and values from there on.
    std::vector<Cell> totals(const QString& label, size_t first, const std::vector<Value>& values) const;

private:
    int left(size_t column) const;

    std::vector<Column> columns_;
};

}  // namespace qarv::report
