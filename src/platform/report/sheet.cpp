/*
 * Builds comma-separated lines, passing each field through quotedField(), so that `5" pipe, steel`
 * becomes `"5"" pipe, steel"` and still reads as one field.
 */
#include "platform/report/sheet.h"

namespace qarv::report {

QString quotedField(const QString& field, QChar separator) {
    const bool special = std::ranges::any_of(
        field, [&](QChar c) { return c == separator || c == u'"' || c == u'\n' || c == u'\r'; });
    return special ? '"' + QString{field}.replace("\"", "\"\"") + '"' : field;
}

QString commaSeparatedLine(const QStringList& fields) {
    QString line;
    for (const QString& field : fields) line += quotedField(field, u',') + u',';
    return line;
}

}  // namespace qarv::report
