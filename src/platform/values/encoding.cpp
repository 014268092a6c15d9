/*
 * Turns bytes into text and back by way of Latin-1, mending the one stretch where Windows-1252
 * differs; decodeLine tries UTF-8 first and falls back on fromWindows1252.
 */
#include "platform/values/encoding.h"

#include <QStringDecoder>

namespace qarv {
namespace {

// The characters of 0x80 to 0x9F, the only stretch where the code page differs from Latin-1.
constexpr QStringView upperStretch = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ";

}  // namespace

QString fromWindows1252(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text)
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0) c = upperStretch[c.unicode() - 0x80];
    return text;
}

QByteArray toWindows1252(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        // The high half, which the table lacks, has already given a question mark, so a pair
        // yields one byte.
        if (c.isLowSurrogate()) continue;
        const auto place = c.unicode() > 0xFF ? upperStretch.indexOf(c) : -1;
        bytes += static_cast<char>(c.unicode() <= 0xFF ? c.unicode() : place >= 0 ? 0x80 + place : '?');
    }
    return bytes;
}

QString decodeLine(QByteArrayView line) {
    if (line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    // Stateless makes a sequence cut off at the line's end an error, not input kept for a next
    // call.
    QStringDecoder utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QString text = utf8.decode(line);
    return utf8.hasError() ? fromWindows1252(line) : text;
}

}  // namespace qarv
