/*
 * Cuts and trims texts and compares codes. compareCodes and CodeHash both skip trailing blanks
 * through clipped and fold one UTF-16 unit at a time, so codes that compare equal also hash alike,
 * as the hashed containers need. A change to either helper must keep that true.
 */
#include "platform/values/text.h"

#include <cmath>

namespace qarv {
namespace {

QStringView clipped(QStringView text) {
    while (text.endsWith(u' ')) text.chop(1);
    return text;
}

char16_t folded(QChar c) {
    const char16_t unit = c.unicode();
    if (unit >= 0x80) return c.toCaseFolded().unicode();
    return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
}

}  // namespace

QString cut(const QString& text, int width) {
    if (text.size() <= width) return text;
    return cutView(text, width).toString();
}

QStringView cutView(QStringView text, int width) {
    qsizetype end = 0;
    // A surrogate pair counts as one character and is not split. A lone high half at the end takes
    // the count past the text, where left stops at its length.
    for (int taken = 0; taken < width && end < text.size(); ++taken)
        end += text[end].isHighSurrogate() ? 2 : 1;
    return text.left(end);
}

QString clip(const QString& text) {
    return text.left(clipped(text).size());
}

bool isBlank(QStringView text) {
    return clipped(text).isEmpty();
}

bool sameCode(const QString& a, const QString& b) {
    // Codes read row after row are mostly the very same text, often shared: equal to the letter is the same.
    if (a.size() == b.size() && (a.constData() == b.constData() || QStringView{a} == QStringView{b}))
        return true;
    return compareCodes(a, b) == 0;
}

int compareCodes(const QString& a, const QString& b) {
    const QStringView left = clipped(a);
    const QStringView right = clipped(b);
    for (qsizetype i = 0; i < std::min(left.size(), right.size()); ++i) {
        if (left[i] == right[i]) continue;
        if (const int difference = folded(left[i]) - folded(right[i])) return difference;
    }
    // Equal so far, so the shorter code comes first: "AB" before "ABC".
    return static_cast<int>(left.size() - right.size());
}

QString codeKey(const QString& code) {
    return clip(code).toUpper();
}

double toNumber(const QString& text) {
    const double number = text.toDouble();
    return std::isfinite(number) ? number : 0;
}

size_t CodeHash::operator()(const QString& code) const {
    size_t hash = 14695981039346656037ULL;
    for (const QChar c : clipped(code)) hash = (hash ^ folded(c)) * 1099511628211ULL;
    return hash;
}

}  // namespace qarv
