#include "platform/values/decimal.h"

#include <cmath>

namespace qarv {

double roundTo(double value, int places) {
    const double scale = std::pow(10.0, places);
    const double scaled = std::abs(value) * scale;
    if (!(scaled < 1e15)) return value;
    // A decimal half often has a double just below it; the nudge is far smaller than any real digit.
    const double nudge = std::min(scaled * 4e-15 + 1e-12, 1e-2);
    const double rounded = std::floor(scaled + 0.5 + nudge) / scale;
    return value < 0 && rounded != 0 ? -rounded : rounded;
}

namespace {

QString plainDigits(double value) {
    const double size = std::abs(value);
    const int wholeDigits = size >= 1 && std::isfinite(size) ? static_cast<int>(std::log10(size)) + 1 : 1;
    QString text = QString::number(value, 'f', std::max(0, 14 - wholeDigits));
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    return text == u"-0" ? QStringLiteral("0") : text;
}

}  // namespace

// Hours and money are mostly whole hundredths, which a trace writes by the million: a double that is the
// nearest one to a number of hundredths prints as those hundredths at the fourteen digits above, as its
// error lies far below the last of them, so it is written from them.
QString plain(double value) {
    const double hundredths = std::round(value * 100);
    if (!(std::abs(hundredths) < 1e11) || hundredths / 100 != value) return plainDigits(value);
    const auto whole = static_cast<int64_t>(std::abs(hundredths));
    char text[24];
    char* end = text + sizeof text;
    char* at = end;
    const int64_t cents = whole % 100;
    if (cents) {
        if (cents % 10) *--at = static_cast<char>('0' + cents % 10);
        *--at = static_cast<char>('0' + cents / 10);
        *--at = '.';
    }
    int64_t units = whole / 100;
    do *--at = static_cast<char>('0' + units % 10);
    while (units /= 10);
    if (hundredths < 0) *--at = '-';
    return QString::fromLatin1(at, end - at);
}

}  // namespace qarv
