/*
 * Turns the bytes of a column into texts and instants, keeping small caches for each column so
 * that repeated values are converted once. text() looks among the last few short texts; instant()
 * first tries the fixed layouts through asWritten() and dayOf(), then falls back to
 * Instant::fromIso. The const methods change these caches, so one reader must not serve two
 * threads at once.
 */
#include "platform/db/column_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace qarv::db {

QString ColumnReader::text(int column, const char* bytes, int size) const {
    // A slot holds 15 bytes, so this test also keeps the copy below within its array.
    if (size < 1 || size > longestShared) return QString::fromUtf8(bytes, size);
    if (std::cmp_greater_equal(column, seen_.size())) seen_.resize(static_cast<size_t>(column) + 1);
    SeenTexts& texts = seen_[static_cast<size_t>(column)];
    // Unused slots have size -1 and never match, since the size is at least 1 here.
    for (const SeenTexts::Seen& seen : texts.seen)
        if (seen.size == size && std::memcmp(seen.bytes.data(), bytes, static_cast<size_t>(size)) == 0)
            return seen.text;
    SeenTexts::Seen& taken = texts.seen[texts.next];
    // Slots are replaced in turn, however recently they were read: after A, B, C and D, a new E
    // takes the place of A and the next new text that of B.
    texts.next = (texts.next + 1) % SeenTexts::slots;
    std::memcpy(taken.bytes.data(), bytes, static_cast<size_t>(size));
    taken.size = size;
    taken.text = QString::fromUtf8(bytes, size);
    return taken.text;
}

Instant ColumnReader::instant(int column, const char* bytes, int size) const {
    if (const auto written = asWritten(column, bytes, size)) return *written;
    constexpr int longest = 32;
    std::array<char16_t, longest> wide{};
    if (size > longest) return Instant::fromIso(QString::fromUtf8(bytes, size)).value_or(Instant{});
    for (int i = 0; i < size; ++i) {
        // Widening byte by byte is right only for ASCII; anything else needs real UTF-8 decoding.
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return Instant::fromIso(QString::fromUtf8(bytes, size)).value_or(Instant{});
        wide[static_cast<size_t>(i)] = static_cast<char16_t>(bytes[i]);
    }
    return Instant::fromIso(QStringView{wide.data(), size}).value_or(Instant{});
}

// The day written in the first ten bytes, as Date::fromIso reads it; null when they are not ASCII.
const std::optional<Date>* ColumnReader::dayOf(int column, const char* bytes) const {
    if (std::cmp_greater_equal(column, seenDays_.size())) seenDays_.resize(static_cast<size_t>(column) + 1);
    auto& seen = seenDays_[static_cast<size_t>(column)];
    // Allocated on first use, so columns that hold no dates cost one null pointer.
    if (!seen) seen = std::make_unique<SeenDays>();
    // Days 01 to 31 give 529 to 559, which fall in 31 different slots: "02" is 48 * 10 + 50 = 530,
    // slot 18. Only the same day of another month or year competes for a slot.
    const size_t slot =
        (static_cast<unsigned char>(bytes[8]) * 10U + static_cast<unsigned char>(bytes[9])) % SeenDays::slots;
    auto& known = seen->bytes[slot];
    if (std::equal(known.begin(), known.end(), bytes)) return &seen->days[slot];
    std::array<char16_t, dateSize> wide{};
    for (int i = 0; i < dateSize; ++i) {
        // Leaves before the slot is touched, so its bytes and its day still belong together.
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) return nullptr;
        wide[static_cast<size_t>(i)] = static_cast<char16_t>(bytes[i]);
    }
    std::copy_n(bytes, dateSize, known.begin());
    // A day that cannot be read is kept as an empty optional, so it too is parsed only once.
    seen->days[slot] = Date::fromIso(QStringView{wide.data(), wide.size()});
    return &seen->days[slot];
}

// A date, or a date-time as the connections write and select them ("2026-03-02T08:00:59.990", or with a
// blank for the T), read as Instant::fromIso reads it; nothing for any other form.
std::optional<Instant> ColumnReader::asWritten(int column, const char* bytes, int size) const {
    constexpr int dateTimeSize = 23;
    if (size != dateSize && size != dateTimeSize) return std::nullopt;
    int hour = 0, minute = 0, second = 0, ticks = 0;
    if (size == dateTimeSize) {
        const auto digits = [&](int at, int count) {
            int number = 0;
            for (int i = at; i < at + count; ++i) {
                if (bytes[i] < '0' || bytes[i] > '9') return -1;
                number = number * 10 + (bytes[i] - '0');
            }
            return number;
        };
        // The third decimal must be a digit but is then dropped, as ticks are hundredths: ".990"
        // gives 99.
        if ((bytes[10] != 'T' && bytes[10] != ' ') || bytes[13] != ':' || bytes[16] != ':' ||
            bytes[19] != '.' || digits(22, 1) < 0)
            return std::nullopt;
        hour = digits(11, 2);
        minute = digits(14, 2);
        second = digits(17, 2);
        ticks = digits(20, 2);
        if (hour < 0 || minute < 0 || second < 0 || ticks < 0) return std::nullopt;
    }
    const std::optional<Date>* day = dayOf(column, bytes);
    if (!day) return std::nullopt;
    // An impossible day or hour, such as 24:00, is a final answer of an empty instant, whereas
    // nullopt sends the bytes back to instant() for the general reading.
    if (!*day || hour > 23 || minute > 59 || second > 59) return Instant{};
    return Instant{**day, Time::of(hour, minute, second) + ticks};
}

}  // namespace qarv::db
