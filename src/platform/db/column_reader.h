// What a cursor keeps while it reads column after column of text from a driver: a column's rows mostly take
// a few short codes over and over and fall on a few days, which are converted once each.
#pragma once

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/values/time.h"

namespace qarv::db {

class ColumnReader {
public:
    // The text of `size` bytes of UTF-8, its trailing blanks already cut.
    QString text(int column, const char* bytes, int size) const;
    // A date or date-time as Instant::fromIso reads the same bytes; none when they cannot be read.
    Instant instant(int column, const char* bytes, int size) const;

private:
    static constexpr int dateSize = 10;

    // The days last met in a column, by the last digits of the day.
    struct SeenDays {
        static constexpr size_t slots = 32;
        std::array<std::array<char, dateSize>, slots> bytes{};
        std::array<std::optional<Date>, slots> days{};
    };

    const std::optional<Date>* dayOf(int column, const char* bytes) const;
    std::optional<Instant> asWritten(int column, const char* bytes, int size) const;

    static constexpr int longestShared = 15;

    // The last few short texts read from a column, as bytes and as read: a column of concepts or of kinds of
    // day takes turns among a handful.
    struct SeenTexts {
        static constexpr size_t slots = 4;
        struct Seen {
            std::array<char, longestShared> bytes{};
            int size = -1;
            QString text;
        };
        std::array<Seen, slots> seen;
        // The slot that the next new text takes.
        size_t next = 0;
    };

    mutable std::vector<SeenTexts> seen_;
    mutable std::vector<std::unique_ptr<SeenDays>> seenDays_;
};

}  // namespace qarv::db
