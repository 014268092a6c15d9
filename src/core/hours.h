// The arithmetic of hours.
#pragma once

#include "platform/values/time.h"

namespace qarv::core {

// From start to end, to the hundredth of an hour. When the end is on another date, or earlier on the
// same one, the span crosses exactly one midnight, however many days lie between.
double oCalcHoras(Instant start, Instant end);

// Hours written with their minutes as decimals: 7.75 is 7.45.
double hoursAndMinutes(double hours);

// The last day of a permit. With no hours per day it covers its first day only.
Date lastDayOfPermit(Date first, double hours, double hoursPerDay);

}  // namespace qarv::core
