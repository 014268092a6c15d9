// One value of any kind that a column, a list cell or an export cell can hold.
#pragma once

#include <QString>

#include <concepts>
#include <variant>

#include "platform/values/time.h"

namespace qarv {

class Value {
public:
    Value() = default;
    Value(QString text) : held_(std::move(text)) {}
    Value(const char* text) : held_(QString::fromUtf8(text)) {}
    template <std::integral Integer>
    Value(Integer number) : held_(static_cast<int64_t>(number)) {}
    Value(double number) : held_(number) {}
    Value(Date date) : held_(date) {}
    Value(Time time) : held_(time) {}
    Value(Instant instant) : held_(instant) {}

    template <class T>
    const T* as() const {
        return std::get_if<T>(&held_);
    }
    // No value at all, or a date or an instant that is none.
    bool isNull() const;
    bool isNumber() const { return as<int64_t>() || as<double>(); }

    // Numbers plainly, dates and times in ISO form.
    QString text() const;
    // Dates and times give their counts.
    double number() const;
    Date date() const;
    Time time() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, QString, int64_t, double, Date, Time, Instant> held_;
};

// A whole number that fits 32 bits: the fraction is dropped and the ends are kept.
int32_t toInt32(double number);

}  // namespace qarv
