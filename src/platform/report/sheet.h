// A report's rows as data: for the comma-separated file and for the exports.
#pragma once

#include <QStringList>

#include <vector>

#include "platform/values/picture.h"

namespace qarv::report {

struct Sheet {
    struct Column {
        QString title;
        Picture picture;
    };

    QString title;
    std::vector<Column> columns;
    std::vector<std::vector<Value>> rows;
};

// In double quotes, with those inside doubled, when it holds the separator, a quote or a line break.
QString quotedField(const QString& field, QChar separator);

// Every field followed by a comma, the last one too.
QString commaSeparatedLine(const QStringList& fields);

}  // namespace qarv::report
