#include "shared/context.h"

namespace qarv {

Instant Clock::now() const {
    const QDateTime now = QDateTime::currentDateTime();
    return {Date::of(now.date()), Time{now.time().msecsSinceStartOfDay() / 10 + 1}};
}

}  // namespace qarv
