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

QString plain(double value) {
    const double size = std::abs(value);
    const int wholeDigits = size >= 1 && std::isfinite(size) ? static_cast<int>(std::log10(size)) + 1 : 1;
    QString text = QString::number(value, 'f', std::max(0, 14 - wholeDigits));
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    return text == u"-0" ? QStringLiteral("0") : text;
}

}  // namespace qarv
