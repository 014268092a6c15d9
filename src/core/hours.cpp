/*
 * Measures spans in clock ticks, rewrites the fraction of an hour as minutes, and counts the days
 * of a permit.
 */
#include "core/hours.h"

#include <cmath>

#include "platform/values/decimal.h"

namespace qarv::core {

double oCalcHoras(Instant start, Instant end) {
    const double span = static_cast<double>(end.time.number()) - start.time.number();
    const bool sameDay = start.date == end.date && start.time <= end.time;
    return roundTo((sameDay ? span : ticksPerDay + span - 1) / ticksPerHour, 2);
}

double hoursAndMinutes(double hours) {
    const double whole = std::trunc(hours);
    return whole + (hours - whole) * 0.6;
}

Date lastDayOfPermit(Date first, double hours, double hoursPerDay) {
    if (hoursPerDay <= 0) return first;
    // Rounding first keeps noise in the division from adding a day: 17 hours at 8 make 2.125, so 3
    // days, ending at first + 2.
    const double days = std::ceil(roundTo(hours / hoursPerDay, 9));
    return first + static_cast<int>(std::clamp(days, -1e6, 1e6)) - 1;
}

}  // namespace qarv::core
