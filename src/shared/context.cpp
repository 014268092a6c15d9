#include "shared/context.h"

namespace qarv {

namespace {

constexpr int64_t msPerMinute = 60'000, msPerDay = 86'400'000;

}  // namespace

// Asking for the local time reads the time zone's file each time, and runs ask for the time once a row. The
// zone's offset is asked once a minute instead: it changes only on the minute.
Instant Clock::now() const {
    thread_local int64_t offsetUntil = 0, offset = 0;
    const int64_t utc = QDateTime::currentMSecsSinceEpoch();
    if (utc >= offsetUntil || utc < offsetUntil - msPerMinute) {
        offset = int64_t{QDateTime::fromMSecsSinceEpoch(utc).offsetFromUtc()} * 1000;
        offsetUntil = (utc / msPerMinute + 1) * msPerMinute;
    }
    const int64_t local = utc + offset;
    const int64_t day = local >= 0 ? local / msPerDay : (local - msPerDay + 1) / msPerDay;
    const int64_t sinceMidnight = local - day * msPerDay;
    return {Date::of(QDate{1970, 1, 1}.addDays(day)), Time{static_cast<int32_t>(sinceMidnight / 10 + 1)}};
}

}  // namespace qarv
