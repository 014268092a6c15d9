// The files that a report's rows can be exported to.
#pragma once

#include <span>

#include "platform/report/sheet.h"

namespace qarv::suite {

struct Export {
    const report::Sheet& sheet;
    // The columns that go out, counted from 0.
    std::vector<size_t> columns;
    QChar separator;
    QChar decimalMark;
    // Of the worksheet, and of the root element.
    QString name;

    // A cell as the type it stands for: a number under a date's picture is a date, and so on.
    Value cell(const std::vector<Value>& row, size_t column) const;
};

struct ExportFormat {
    // As the option list names it.
    const char* name;
    const char* caption;
    const char* extension;
    // Throws Refusal when the file cannot be written.
    void (*write)(const Export& rows, const QString& path);
};

std::span<const ExportFormat> exportFormats();

void writeWorkbook(const Export& rows, const QString& path);

}  // namespace qarv::suite
