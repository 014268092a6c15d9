// Dates, times of day and instants. They are plain counts that no time zone touches.
#pragma once

#include <QDate>
#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace qarv {

// A tick is a hundredth of a second.
inline constexpr int ticksPerSecond = 100;
inline constexpr int ticksPerMinute = 60 * ticksPerSecond;
inline constexpr int ticksPerHour = 60 * ticksPerMinute;
inline constexpr int ticksPerDay = 24 * ticksPerHour;

// A day number; 0 is no date.
class Date {
public:
    // The Julian day of day 0, Sunday 28 December 1800: a day number modulo 7 is its weekday.
    static constexpr int64_t epoch = 2378858;

    constexpr Date() = default;
    constexpr explicit Date(int32_t number) : number_(number) {}

    // No date when the calendar has no such day: nothing rolls over into the next month.
    static Date of(int year, int month, int day);
    static Date of(QDate date);
    // Reads 2026-03-02.
    static std::optional<Date> fromIso(QStringView text);

    constexpr int32_t number() const { return number_; }
    constexpr explicit operator bool() const { return number_ > 0; }
    QDate toQDate() const;
    int year() const { return toQDate().year(); }
    int month() const { return toQDate().month(); }
    int day() const { return toQDate().day(); }
    // 0 is Sunday.
    constexpr int weekday() const { return number_ % 7; }

    constexpr Date operator+(int days) const { return Date{number_ + days}; }
    constexpr Date operator-(int days) const { return Date{number_ - days}; }
    constexpr int operator-(Date other) const { return number_ - other.number_; }
    constexpr Date& operator++() { return *this = *this + 1; }
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy takes the generated comparison with 0 for a pointer.
    constexpr auto operator<=>(const Date&) const = default;

private:
    int32_t number_ = 0;
};

// Ticks after midnight plus one; 0 is no time, so that midnight itself is a time.
class Time {
public:
    constexpr Time() = default;
    constexpr explicit Time(int32_t number) : number_(number) {}

    static constexpr Time of(int hour, int minute, int second = 0) {
        return Time{hour * ticksPerHour + minute * ticksPerMinute + second * ticksPerSecond + 1};
    }
    static constexpr Time midnight() { return Time{1}; }
    static constexpr Time endOfDay() { return Time{ticksPerDay}; }
    // Reads 08:30, 08:30:15 or 08:30:15.250.
    static std::optional<Time> fromIso(QStringView text);

    constexpr int32_t number() const { return number_; }
    constexpr explicit operator bool() const { return number_ > 0; }
    constexpr int32_t sinceMidnight() const { return number_ > 0 ? number_ - 1 : 0; }
    constexpr int hour() const { return sinceMidnight() / ticksPerHour; }
    constexpr int minute() const { return sinceMidnight() / ticksPerMinute % 60; }
    constexpr int second() const { return sinceMidnight() / ticksPerSecond % 60; }

    constexpr Time operator+(int ticks) const { return Time{number_ + ticks}; }
    constexpr Time operator-(int ticks) const { return Time{number_ - ticks}; }
    constexpr int operator-(Time other) const { return number_ - other.number_; }
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy takes the generated comparison with 0 for a pointer.
    constexpr auto operator<=>(const Time&) const = default;

private:
    int32_t number_ = 0;
};

// A date with its time of day. Without a time it stands for the start of the day.
struct Instant {
    Date date;
    Time time;

    static constexpr Instant fromTicks(int64_t ticks) {
        return {Date{static_cast<int32_t>(ticks / ticksPerDay)},
                Time{static_cast<int32_t>(ticks % ticksPerDay) + 1}};
    }
    // Reads a date, alone or followed by a 'T' or a blank and a time.
    static std::optional<Instant> fromIso(QStringView text);

    constexpr int64_t ticks() const { return int64_t{date.number()} * ticksPerDay + time.sinceMidnight(); }
    constexpr explicit operator bool() const { return static_cast<bool>(date); }

    constexpr Instant operator+(int64_t span) const { return fromTicks(ticks() + span); }
    constexpr Instant operator-(int64_t span) const { return fromTicks(ticks() - span); }
    constexpr int64_t operator-(Instant other) const { return ticks() - other.ticks(); }
    constexpr bool operator==(const Instant& other) const { return ticks() == other.ticks(); }
    constexpr std::strong_ordering operator<=>(const Instant& other) const {
        return ticks() <=> other.ticks();
    }
};

// The first instant of a day. Bind this, not the date, against a date-time column.
constexpr Instant startOf(Date date) {
    return {date, Time::midnight()};
}

// Both ends belong to the range.
struct DateRange {
    Date from;
    Date to;

    constexpr bool contains(Date date) const { return from <= date && date <= to; }
    constexpr int days() const { return to < from ? 0 : to - from + 1; }
};

}  // namespace qarv
