/*
 * Hands out a file's lines one at a time, numbered, decoded and cut, skipping those without
 * content. To next, a file that did not open looks like an empty one; isOpen tells them apart.
 */
#include "shiftgen/line_reader.h"

#include "platform/desktop/failure.h"
#include "platform/values/encoding.h"
#include "platform/values/text.h"

namespace qarv::shiftgen {
namespace {

// Old clocks end their files with Ctrl+Z.
bool saysNothing(const QString& line) {
    return std::ranges::all_of(line, [](QChar c) { return c.isSpace() || c == u'\x1a'; });
}

}  // namespace

LineReader::LineReader(const QString& path) : file_(clip(path)) {
    if (!isBlank(path)) file_.open(QIODevice::ReadOnly);
}

std::optional<FileLine> LineReader::next() {
    while (!file_.atEnd()) {
        const QByteArray bytes = file_.readLine();
        // atEnd has just said there is more, and even a blank line brings its line break, so no
        // bytes means a failed read.
        if (bytes.isEmpty())
            throw Refusal{"Archivo " + file_.fileName() + " Con problemas " + error(), "Revise",
                          Icon::Question};
        ++linesRead_;
        QString text = cut(decodeLine(bytes), lineWidth);
        if (!saysNothing(text)) return FileLine{linesRead_, std::move(text)};
    }
    return std::nullopt;
}

}  // namespace qarv::shiftgen
