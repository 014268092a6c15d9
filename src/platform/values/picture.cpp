/*
 * Turns a picture's text into settings, then uses them to write values and to check and convert
 * what a user types. Picture::parse makes a pattern of letters from a date or time form, and fill
 * puts digits in their place, for pictures as for the fixed forms at the end. Reading ignores the
 * pattern: readDate and readTime accept several ways of typing, while readNumber holds the text to
 * the picture's width, sign and decimals. An empty optional means that the text was refused.
 */
#include "platform/values/picture.h"

#include <QRegularExpression>

#include <cmath>

#include "platform/values/decimal.h"
#include "platform/values/text.h"

namespace qarv {
namespace {

// The '/' only marks where a separator goes; parse puts the real one there. An unknown form gives
// an empty pattern, which parse refuses.
QString datePattern(int form) {
    switch (form) {
        case 1: return "mm/dd/yy";
        case 2: return "mm/dd/yyyy";
        case 5: return "dd/mm/yy";
        case 6: return "dd/mm/yyyy";
        case 9: return "yy/mm/dd";
        case 10: return "yyyy/mm/dd";
        case 11: return "yymmdd";
        case 12: return "yyyymmdd";
        default: return {};
    }
}

// Minutes are 'n' because fill takes 'm' for the month.
QString timePattern(int form) {
    switch (form) {
        case 1: return "hh/nn";
        case 2: return "hhnn";
        case 4: return "hh/nn/ss";
        case 5: return "hhnnss";
        default: return {};
    }
}

// Writes each run of a letter of the pattern as the last digits of its number.
QString fill(QStringView pattern, Date date, Time time) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (date) date.toQDate().getDate(&year, &month, &day);
    int hour = time.hour();
    int minute = time.minute();
    int second = time.second();
    // A tick is a hundredth of a second, so 99 ticks are written as 990.
    int millisecond = time.sinceMidnight() % ticksPerSecond * 10;

    QString text = pattern.toString();
    // Going backwards hands out the last digit first: for 2026, "yy" takes 6, then 2, and the rest
    // is dropped. The digits are used up on the way, so a letter may stand in only one run of a
    // pattern.
    for (QChar* c = text.end(); c-- != text.begin();) {
        int* part = nullptr;
        switch (c->unicode()) {
            case u'y': part = &year; break;
            case u'm': part = &month; break;
            case u'd': part = &day; break;
            case u'h': part = &hour; break;
            case u'n': part = &minute; break;
            case u's': part = &second; break;
            case u'z': part = &millisecond; break;
            default: continue;
        }
        *c = QChar{u'0' + *part % 10};
        *part /= 10;
    }
    return text;
}

// Users type day, month and year, with any separator or none; a short year is of this century.
std::optional<Value> readDate(const QString& typed) {
    static const QRegularExpression separated{R"(^([0-9]{1,2})[./ -]([0-9]{1,2})[./ -]([0-9]{4}|[0-9]{2})$)"};
    static const QRegularExpression joined{"^([0-9]{2})([0-9]{2})([0-9]{4}|[0-9]{2})$"};
    if (const auto date = Date::fromIso(typed)) return *date;
    auto match = separated.match(typed);
    if (!match.hasMatch()) match = joined.match(typed);
    if (!match.hasMatch()) return std::nullopt;
    const int year = match.captured(3).toInt() + (match.capturedLength(3) == 2 ? 2000 : 0);
    // A day that the calendar lacks, such as 31.02.2026, comes back as the empty date and is
    // refused.
    const Date date = Date::of(year, match.captured(2).toInt(), match.captured(1).toInt());
    return date ? std::optional<Value>{date} : std::nullopt;
}

// With any separator that a time picture may show, so that what a field shows reads back as itself.
std::optional<Value> readTime(const QString& typed) {
    // Separators are optional: in "830" the hour first takes 83, then gives the 3 back so that the
    // minutes can be 30. Parts not typed read as 0, so "8" is 08:00.
    static const QRegularExpression form{"^([0-9]{1,2})(?:[:.-]?([0-9]{2})(?:[:.-]?([0-9]{2}))?)?$"};
    const auto match = form.match(typed);
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    const int second = match.captured(3).toInt();
    if (!match.hasMatch() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return Time::of(hour, minute, second);
}

}  // namespace

std::optional<Picture> Picture::parse(const QString& text) {
    // A dot starts the decimals only when a digit follows: "@n15.2" has 2 decimals, while in
    // "@d6." the dot is the separator. A zero before the width is the fill mark, so "n08" is 8
    // wide.
    static const QRegularExpression form{R"(^@?([sndt])(-?)(_?)(0?)([0-9]{1,4})(?:\.([0-9]))?([.-]?)(b?)$)"};
    const auto match = form.match(text.trimmed().toLower());
    if (!match.hasMatch()) return std::nullopt;

    Picture picture;
    const QChar letter = match.capturedView(1).front();
    picture.width_ = match.captured(5).toInt();
    if (letter == u'n') {
        picture.kind_ = Kind::Number;
        picture.signed_ = match.capturedLength(2) > 0;
        picture.zeroFilled_ = match.capturedLength(4) > 0;
        picture.grouped_ = match.capturedLength(3) == 0 && !picture.zeroFilled_;
        picture.decimals_ = match.captured(6).toInt();
        picture.blankWhenZero_ = match.capturedLength(8) > 0;
    } else if (letter != u's') {
        const bool isDate = letter == u'd';
        picture.kind_ = isDate ? Kind::Date : Kind::Time;
        // Here the number read as the width is the form; further down the pattern's length
        // replaces it, 10 for date form 6.
        picture.pattern_ = isDate ? datePattern(picture.width_) : timePattern(picture.width_);
        if (picture.pattern_.isEmpty()) return std::nullopt;
        picture.pattern_.replace(u'/', match.capturedLength(7) ? match.captured(7) : isDate ? "/" : ":");
        picture.width_ = static_cast<int>(picture.pattern_.size());
    }
    return picture;
}

QString Picture::format(const Value& value) const {
    switch (kind_) {
        case Kind::Number: return value.isNull() ? QString{} : formatNumber(value.number());
        case Kind::Date: return formatDate(value.date());
        case Kind::Time: return formatTime(value.time());
        case Kind::Text: break;
    }
    // Cut before clipping, as the cut may leave a blank at the end: "AB CD" cut to 3 is "AB ",
    // shown as "AB".
    return clip(width_ ? cut(value.text(), width_) : value.text());
}

QString Picture::formatNumber(double number) const {
    // Rounded before zero and sign are tested, so that -0.004 with two decimals shows as 0.00, or
    // blank, without a minus.
    const double rounded = roundTo(number, decimals_);
    if (rounded == 0 && blankWhenZero_) return {};
    QString digits = QString::number(std::abs(rounded), 'f', decimals_);
    const QString sign = rounded < 0 ? "-" : "";
    // The sign takes one of the places: -5 in "n-04" is "-005".
    if (zeroFilled_) digits = digits.rightJustified(width_ - sign.size(), u'0');
    // Commas go in from the right, so the places further left stay valid: 1234567.89 gets one at
    // 4, then one at 1.
    if (grouped_)
        for (auto at = digits.size() - (decimals_ ? decimals_ + 1 : 0) - 3; at > 0; at -= 3)
            digits.insert(at, u',');
    return sign + digits;
}

QString Picture::formatDate(Date date) const {
    return date ? fill(pattern_, date, {}) : QString{};
}

QString Picture::formatTime(Time time) const {
    return time ? fill(pattern_, {}, time) : QString{};
}

std::optional<Value> Picture::read(const QString& typed) const {
    const QString text = typed.trimmed();
    switch (kind_) {
        case Kind::Number: return text.isEmpty() ? Value{0.0} : readNumber(text);
        case Kind::Date: return text.isEmpty() ? Value{Date{}} : readDate(text);
        case Kind::Time: return text.isEmpty() ? Value{Time{}} : readTime(text);
        case Kind::Text: break;
    }
    // This passes the text as typed, not the trimmed one, since format drops only trailing blanks.
    return format(typed);
}

// A comma that groups thousands is dropped; any other is the decimal comma of a Spanish keyboard.
std::optional<Value> Picture::readNumber(const QString& typed) const {
    static const QRegularExpression grouped{R"(^[+-]?[1-9][0-9]{0,2}(,[0-9]{3})+(\.[0-9]*)?$)"};
    // At most the fifteen whole digits that a double holds, with or without a fraction; leading zeros, which
    // a zero-filled picture shows to its width, are not among them.
    static const QRegularExpression bare{R"(^[+-]?0*([0-9]{1,15}(\.[0-9]*)?|\.[0-9]+)$)"};
    QString text = typed;
    // "1,234" becomes 1234, but "1,50" and "0,500" do not fit the grouped form and become 1.50 and
    // 0.500.
    text.replace(u',', grouped.match(text).hasMatch() ? "" : ".");
    if (!bare.match(text).hasMatch()) return std::nullopt;
    const double number = toNumber(text);
    // The width counts the point and the decimals: 15 with 2 decimals leaves 12 whole digits. A
    // minus sign takes none of them.
    const int wholeDigits = width_ - (decimals_ ? decimals_ + 1 : 0);
    if ((number < 0 && !signed_) || std::abs(number) >= std::pow(10.0, wholeDigits)) return std::nullopt;
    // More decimals than the picture has are a misplaced separator ("1.500" for 1500), not a fraction.
    if (const auto point = text.indexOf(u'.'); point >= 0 && text.size() - point - 1 > decimals_)
        return std::nullopt;
    return number;
}

QString dotted(Date date) {
    return date ? fill(u"dd.mm.yyyy", date, {}) : QString{};
}

QString slashed(Date date) {
    return date ? fill(u"dd/mm/yyyy", date, {}) : QString{};
}

QString yyyymmdd(Date date) {
    return date ? fill(u"yyyymmdd", date, {}) : QString{};
}

QString iso(Date date) {
    return date ? fill(u"yyyy-mm-dd", date, {}) : QString{};
}

QString iso(Instant instant) {
    const Instant normal = Instant::fromTicks(instant.ticks());
    return instant ? fill(u"yyyy-mm-ddThh:nn:ss.zzz", normal.date, normal.time) : QString{};
}

QString hhmm(Time time) {
    return time ? fill(u"hh:nn", {}, time) : QString{};
}

QString hhmmss(Time time) {
    return time ? fill(u"hh:nn:ss", {}, time) : QString{};
}

}  // namespace qarv
