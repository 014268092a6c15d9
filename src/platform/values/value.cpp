/*
 * Converts a held value into the kind a caller asks for. What is not held as a date or a time is
 * made from number(), so a text or a count becomes a day number or a tick number of 32 bits. A
 * value that holds nothing gives an empty text, 0, no date and no time.
 */
#include "platform/values/value.h"

#include <cmath>

#include "platform/values/decimal.h"
#include "platform/values/picture.h"
#include "platform/values/text.h"

namespace qarv {

bool Value::isNull() const {
    if (const auto* date = as<Date>()) return !*date;
    if (const auto* instant = as<Instant>()) return !*instant;
    return as<std::monostate>() != nullptr;
}

QString Value::text() const {
    if (const auto* text = as<QString>()) return *text;
    if (const auto* integer = as<int64_t>()) return QString::number(*integer);
    if (const auto* real = as<double>()) return plain(*real);
    if (const auto* date = as<Date>()) return iso(*date);
    if (const auto* time = as<Time>()) return time->second() ? hhmmss(*time) : hhmm(*time);
    if (const auto* instant = as<Instant>()) return iso(*instant);
    return {};
}

double Value::number() const {
    if (const auto* integer = as<int64_t>()) return static_cast<double>(*integer);
    if (const auto* real = as<double>()) return *real;
    if (const auto* text = as<QString>()) return toNumber(*text);
    if (const auto* time = as<Time>()) return time->number();
    // Only a date or an instant that is set is left here, so date() answers from what it holds and
    // does not call number() back.
    return isNull() ? 0 : date().number();
}

Date Value::date() const {
    if (const auto* date = as<Date>()) return *date;
    if (const auto* instant = as<Instant>()) return instant->date;
    return Date{toInt32(number())};
}

Time Value::time() const {
    if (const auto* instant = as<Instant>()) return *instant ? instant->time : Time{};
    return Time{toInt32(number())};
}

int32_t toInt32(double number) {
    // NaN is tested first because the clamp would let it through and its cast is undefined. 3e9
    // gives 2147483647 and -2.7 gives -2.
    return std::isnan(number) ? 0 : static_cast<int32_t>(std::clamp<double>(number, INT32_MIN, INT32_MAX));
}

}  // namespace qarv
