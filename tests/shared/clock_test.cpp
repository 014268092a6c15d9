// The wall's clock, which asks the time zone for its offset only once a minute.
#include "support/world.h"

namespace qarv::test {
namespace {

TEST(Clock, TellsTheLocalTimeOfAZoneWhoseOffsetIsNotWholeHours) {
    // Five hours and three quarters ahead of UTC.
    qputenv("TZ", "Asia/Kathmandu");
    const Clock clock;
    for (int i = 0; i < 3; ++i) {
        const QDateTime wall = QDateTime::currentDateTime();
        const Instant now = clock.now();
        const Instant expected{Date::of(wall.date()), Time{wall.time().msecsSinceStartOfDay() / 10 + 1}};
        EXPECT_LT(std::abs(now - expected), ticksPerSecond) << iso(now).toStdString();
    }
}

}  // namespace
}  // namespace qarv::test
