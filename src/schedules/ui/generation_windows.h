// The windows that generate schedules by date: from default schedules, and from shift programmes.
#pragma once

#include "shared/context.h"

namespace qarv::schedules {

// Never completed: it stays open after each run until the user leaves it.
Response winGenPthf(Context& ctx, Request request);

// `parameter` names a payroll and a period (type 2, class 2, year 4, month 2, period 2), whose next open
// period it queues. Completed when the user pressed "Generar" and the generation succeeded.
Response winGenPtuf(Context& ctx, Request request, const QString& parameter);

}  // namespace qarv::schedules
