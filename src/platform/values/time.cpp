/*
 * Builds dates, times and instants from ISO texts, and dates from calendar days, counting them
 * from an epoch. digitsAt answers -1 for what it cannot read, and its callers let that run into
 * their range checks instead of testing it at once.
 */
#include "platform/values/time.h"

namespace qarv {
namespace {

// The number written at a place of the text, or -1.
int digitsAt(QStringView text, qsizetype from, qsizetype count) {
    if (from + count > text.size()) return -1;
    int number = 0;
    for (const QChar c : text.sliced(from, count)) {
        if (c < u'0' || c > u'9') return -1;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

}  // namespace

Date Date::of(int year, int month, int day) {
    return of(QDate{year, month, day});
}

Date Date::of(QDate date) {
    constexpr int64_t lastDay = 5373484;  // 31 December 9999
    // The epoch's own day is refused too, so the numbers of real dates start at 1.
    if (!date.isValid() || date.toJulianDay() <= epoch || date.toJulianDay() > lastDay) return {};
    return Date{static_cast<int32_t>(date.toJulianDay() - epoch)};
}

std::optional<Date> Date::fromIso(QStringView text) {
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-') return std::nullopt;
    const Date date = of(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    return date ? std::optional{date} : std::nullopt;
}

QDate Date::toQDate() const {
    return *this ? QDate::fromJulianDay(epoch + number_) : QDate{};
}

std::optional<Time> Time::fromIso(QStringView text) {
    if (text.size() < 5 || text[2] != u':') return std::nullopt;
    const int hour = digitsAt(text, 0, 2);
    const int minute = digitsAt(text, 3, 2);
    int second = 0;
    int ticks = 0;
    if (text.size() > 5) second = text[5] == u':' ? digitsAt(text, 6, 2) : -1;
    if (text.size() > 8) {
        if (text[8] != u'.') return std::nullopt;
        // A single decimal is tenths, so ".5" is 50 ticks; of more, the first two count and the
        // rest are not looked at. An unreadable single one gives -10, which the check for negative
        // ticks still catches.
        ticks = text.size() == 10 ? digitsAt(text, 9, 1) * 10 : digitsAt(text, 9, 2);
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || ticks < 0)
        return std::nullopt;
    return of(hour, minute, second) + ticks;
}

std::optional<Instant> Instant::fromIso(QStringView text) {
    const auto date = Date::fromIso(text.left(10));
    if (!date) return std::nullopt;
    if (text.size() == 10) return startOf(*date);
    // Shorter texts were refused with the date and one of exactly 10 has returned, so this
    // character exists.
    if (text[10] != u'T' && text[10] != u' ') return std::nullopt;
    const auto time = Time::fromIso(text.sliced(11));
    return time ? std::optional{Instant{*date, *time}} : std::nullopt;
}

}  // namespace qarv
