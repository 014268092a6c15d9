// Display pictures: how a value is written in a window, a report or a file, and read back when typed.
//
//   @s20      a text of 20 characters
//   @n-15.2b  a number 15 wide with 2 decimals; '-' allows a sign, 'b' leaves zero blank; thousands are
//             grouped unless a '_' or a '0' (leading zeros) precedes the width
//   @d6.      a date: 1 mm/dd/yy, 2 mm/dd/yyyy, 5 dd/mm/yy, 6 dd/mm/yyyy, 9 yy/mm/dd, 10 yyyy/mm/dd,
//             11 yymmdd, 12 yyyymmdd; a closing '.' or '-' replaces the separator
//   @t1       a time: 1 hh:mm, 2 hhmm, 4 hh:mm:ss, 5 hhmmss; a closing '.' or '-' likewise
#pragma once

#include <QString>

#include <optional>

#include "platform/values/value.h"

namespace qarv {

class Picture {
public:
    enum class Kind { Text, Number, Date, Time };

    // Shows any value in its plain form.
    Picture() = default;
    // A text that is no picture gives the plain one.
    Picture(const QString& text) : Picture(parse(text).value_or(Picture{})) {}
    Picture(const char* text) : Picture(QString::fromUtf8(text)) {}
    static std::optional<Picture> parse(const QString& text);

    Kind kind() const { return kind_; }
    // In characters; 0 when there is no limit.
    int width() const { return width_; }
    int decimals() const { return decimals_; }

    // Never padded with blanks. A text is cut to the width; a number never is.
    QString format(const Value& value) const;
    // What a user typed; nothing when it is not a value of this picture. A blank is the empty value.
    std::optional<Value> read(const QString& typed) const;

private:
    QString formatNumber(double number) const;
    QString formatDate(Date date) const;
    QString formatTime(Time time) const;
    std::optional<Value> readNumber(const QString& typed) const;

    Kind kind_ = Kind::Text;
    int width_ = 0;
    int decimals_ = 0;
    bool signed_ = false;
    bool zeroFilled_ = false;
    bool grouped_ = true;
    bool blankWhenZero_ = false;
    // Of a date or a time: its parts in order, as in "dd.mm.yyyy".
    QString pattern_;
};

// The forms that messages and trace lines use. No date and no time give an empty text.
QString dotted(Date date);     // 02.03.2026
QString slashed(Date date);    // 02/03/2026
QString yyyymmdd(Date date);   // 20260302
QString iso(Date date);        // 2026-03-02
QString iso(Instant instant);  // 2026-03-02T08:00:59.990
QString hhmm(Time time);       // 08:00
QString hhmmss(Time time);     // 08:00:59

}  // namespace qarv
