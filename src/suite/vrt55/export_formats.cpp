/*
 * Writes the chosen columns of a report's sheet as separated text, HTML, rich text or XML, and
 * lists these formats together with the workbook. The first three share writeText, which walks the
 * titles and rows and leaves the look of a cell and a line to a TextFormat; XML has its own loop
 * because its elements nest. All of them read values through Export::cell, which settles the type
 * of a cell before a format sees it. A caller picks an entry of exportFormats and calls its write
 * function.
 */
#include "suite/vrt55/export_formats.h"

#include <QXmlStreamWriter>

#include "platform/desktop/files.h"
#include "platform/values/decimal.h"
#include "platform/values/text.h"

namespace qarv::suite {
namespace {

using Kind = Picture::Kind;

// As the report shows it, except that a text is never cut.
QString shown(const Value& value, const Picture& picture) {
    // Texts return before the picture is applied, since formatting could shorten them. Under a
    // text picture, dates and times get a fixed form of their own.
    if (value.as<QString>()) return value.text();
    if (picture.kind() != Kind::Text) return picture.format(value);
    if (value.as<Date>()) return dotted(value.date());
    return value.as<Time>() ? hhmmss(value.time()) : value.text();
}

// Markup cannot hold most control characters.
QString forMarkup(QString text) {
    // Line feeds and tabs stay, but a carriage return goes, so "\r\n" becomes "\n".
    return text.removeIf(
        [](QChar c) { return (c < u' ' && c != u'\n' && c != u'\t') || c >= QChar{0xFFFE}; });
}

// A format that is a frame around lines of cells. The titles are its first line.
struct TextFormat {
    QString opening, closing;
    std::function<QString(const QString& text, const Value& value, bool title)> cell;
    std::function<QString(const QStringList& cells)> line;
};

// Titles and rows pass through the same two functions, so they cannot differ in the number or
// order of cells. The commit must come last; an exception on the way skips it.
void writeText(const Export& rows, const QString& path, const TextFormat& format) {
    OutputFile file{path};
    QStringList cells;
    for (const size_t column : rows.columns) cells += format.cell(rows.sheet.columns[column].title, {}, true);
    file.write((format.opening + format.line(cells)).toUtf8());
    for (const auto& row : rows.sheet.rows) {
        cells.clear();
        for (const size_t column : rows.columns) {
            // The cell function gets both the text as shown and the typed value: the value tells
            // it to align a number or to write it without its picture.
            const Value value = rows.cell(row, column);
            cells += format.cell(shown(value, rows.sheet.columns[column].picture), value, false);
        }
        file.write(format.line(cells).toUtf8());
    }
    file.write(format.closing.toUtf8());
    file.commit();
}

void writeSeparated(const Export& rows, const QString& path) {
    // A number ignores its picture and is rounded to 6 decimals: 1234.5 with a decimal comma goes
    // out as 1234,5. The mark is replaced before quoting, so quotedField sees the final text even
    // when the mark is also the separator.
    const auto cell = [&](const QString& text, const Value& value, bool) {
        return report::quotedField(
            value.isNumber() ? plain(roundTo(value.number(), 6)).replace(u'.', rows.decimalMark) : text,
            rows.separator);
    };
    const auto line = [&](const QStringList& cells) -> QString {
        return cells.join(rows.separator) + "\r\n";
    };
    writeText(rows, path, {.cell = cell, .line = line});
}

void writeHtml(const Export& rows, const QString& path) {
    const QString title = rows.sheet.title.toHtmlEscaped();
    const QString opening =
        "<!DOCTYPE html>\n<html lang=\"es\"><head><meta charset=\"utf-8\"><title>" + title +
        "</title>\n<style>body{font:10pt sans-serif} table{border-collapse:collapse} .n{text-align:right} "
        "td,th{border:1px solid #bbb;padding:2px 6px}</style></head>\n<body><h1>" +
        title + "</h1><table>\n";
    const auto cell = [](const QString& text, const Value& value, bool isTitle) -> QString {
        // Escaping comes before the tags are added, so a "<" in the data shows as text and the
        // tags stay markup.
        const QString escaped = forMarkup(text).toHtmlEscaped();
        if (isTitle) return "<th>" + escaped + "</th>";
        return (value.isNumber() ? "<td class=\"n\">" : "<td>") + escaped + "</td>";
    };
    const auto line = [](const QStringList& cells) -> QString { return "<tr>" + cells.join("") + "</tr>\n"; };
    writeText(rows, path, {opening, "</table></body></html>\n", cell, line});
}

QString richText(const QString& text) {
    QString escaped;
    for (const QChar c : forMarkup(text)) {
        // The space ends the control word; without it, the letters that follow would be read as
        // part of its name.
        if (c == u'\n')
            escaped += "\\line ";
        else if (c.unicode() > 126 || c == u'\\' || c == u'{' || c == u'}')
            escaped += "\\u" + QString::number(static_cast<int16_t>(c.unicode())) + "?";
        else
            escaped += c;
    }
    return escaped;
}

// A table across a letter page on its side. Measures are in twentieths of a point.
void writeRichText(const Export& rows, const QString& path) {
    // The page width of 15840 less two margins of 720.
    constexpr int tableWidth = 14400;
    // Running sums of the column widths, each held between 8 and 30, then scaled to the table.
    // Widths of 10 and 30 give edges 0, 10 and 40, so the cells end at 3600 and 14400. With no
    // columns the loop below does not run, and nothing is divided by zero.
    std::vector<int> edges{0};
    for (const size_t column : rows.columns)
        edges.push_back(edges.back() + std::clamp(rows.sheet.columns[column].picture.width(), 8, 30));
    QString rowStart = R"(\trowd\trgaph40)";
    for (const int edge : std::span{edges}.subspan(1))
        rowStart += R"(\clbrdrb\brdrs\cellx)" + QString::number(edge * tableWidth / edges.back());

    const QString opening = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}})"
                            R"(\paperw15840\paperh12240\landscape\margl720\margr720\fs14{\b\fs24 )" +
                            richText(rows.sheet.title) + "\\par}\n";
    const auto cell = [](const QString& text, const Value& value, bool isTitle) -> QString {
        return QString{R"(\pard\intbl)"} + (value.isNumber() ? "\\qr" : "\\ql") + (isTitle ? "{\\b " : "{") +
               richText(text) + "}\\cell";
    };
    // Each row must repeat the definition of its cells, so rowStart leads every line.
    const auto line = [&](const QStringList& cells) -> QString {
        return rowStart + cells.join("") + "\\row\n";
    };
    writeText(rows, path, {opening, "\\pard\\par}\n", cell, line});
}

void writeXml(const Export& rows, const QString& path) {
    OutputFile file{path};
    // The writer escapes markup itself, so the texts need only lose their control characters.
    // Escaping them here as well would show the escapes as data.
    QXmlStreamWriter xml{&file.device()};
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(rows.name);
    xml.writeAttribute("title", forMarkup(rows.sheet.title));
    for (const auto& row : rows.sheet.rows) {
        xml.writeStartElement("row");
        for (const size_t column : rows.columns) {
            xml.writeStartElement("field");
            xml.writeAttribute("name", forMarkup(rows.sheet.columns[column].title));
            xml.writeCharacters(forMarkup(rows.cell(row, column).text()));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    // Also closes the root element, which has no writeEndElement of its own.
    xml.writeEndDocument();
    file.commit();
}

}  // namespace

Value Export::cell(const std::vector<Value>& row, size_t column) const {
    // A row may be shorter than the list of columns; its missing cells are empty.
    if (column >= row.size()) return {};
    const Value& value = row[column];
    const Kind kind = sheet.columns[column].picture.kind();
    if (value.isNull()) return {};
    // Tested before the picture's kind, so a text under a date picture stays a text.
    if (value.as<QString>()) return clip(value.text());
    // A zero date, and a zero time below, becomes an empty value, so that no format shows it as a
    // real one.
    if (kind == Kind::Date || value.as<Date>()) return value.date() ? Value{value.date()} : Value{};
    if (kind == Kind::Time || value.as<Time>()) return value.time() ? Value{value.time()} : Value{};
    return value;
}

std::span<const ExportFormat> exportFormats() {
    // Static, so the span stays valid after the return.
    static constexpr ExportFormat all[] = {
        {"EXCEL", "&Excel", ".xlsx", writeWorkbook}, {"HTML", "&HTML", ".html", writeHtml},
        {"WORD", "&Word", ".rtf", writeRichText},    {"ASCII", "&Texto", ".txt", writeSeparated},
        {"XML", "&XML", ".xml", writeXml},
    };
    return all;
}

}  // namespace qarv::suite
