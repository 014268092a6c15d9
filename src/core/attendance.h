// What the rest of the suite asks before it records time for an employee.
#pragma once

#include "shared/context.h"

namespace qarv::core {

// Whether an instant, taken to the minute, lies at least a minute inside another shift record.
bool crucePtud(Context& ctx, const QString& employee, Instant instant, int32_t ownRecord);

// Whether the employee is away on a date, or at some point of a range. The kinds are "APE" (permit), "INE"
// (disability leave) and "VAC" (vacation); for a single date also "INER" and "VACR", their second dates.
bool validarAusencia(Context& ctx, const QString& employee, const QString& kind, Date from,
                     std::optional<Date> to);

// The length of the shift records programmed in a range, those of a day off left out.
double calcHrsPrg(Context& ctx, const QString& employee, DateRange range);

// When employees are unified across companies, makes this thread read them through their view.
void chgName(Context& ctx);

}  // namespace qarv::core
