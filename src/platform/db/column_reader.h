// What a cursor keeps while it reads column after column of text from a driver: a column's rows mostly repeat
// the same short code and fall on a few days, which are converted once each.
#pragma once

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string>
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

    // The last short text read from each column, as bytes and as read.
    mutable std::vector<std::pair<std::string, QString>> seen_;
    mutable std::vector<std::unique_ptr<SeenDays>> seenDays_;
};

}  // namespace qarv::db
