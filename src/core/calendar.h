// What the calendar and the pay periods say: hours owed, days off, the period before.
//
// A failed statement is thrown as it is, for the caller to word.
#pragma once

#include "shared/context.h"

namespace qarv::core {

// The answer of the two functions below when the payroll type or the period does not exist.
inline constexpr double noSuchPeriod = -1;

// The hours that a period owes over its time dates.
double calcHrsCpr(Context& ctx, const PeriodKey& period);
// The hours of its holidays.
double calcHrsDnh(Context& ctx, const PeriodKey& period);

// The calendar's row for a date, when that is a holiday or another day off.
std::optional<Dnt> verFestivo(Context& ctx, const QString& calendarClass, Date date);

// The days of a calendar class from the first of January of the range's first year to its last day, in
// order; of two rows of one date, the first entered.
std::vector<Dnt> calendarDays(Context& ctx, const QString& calendarClass, DateRange range);
// The earliest period of the payroll after the one given, by year, month and period, whose time is open.
std::optional<Cpr> nextOpenPeriod(db::Connection& db, const PeriodKey& given);

// The latest closed ordinary period of the selected payroll that begins before a date.
std::optional<Cpr> srcCprAnterior(Context& ctx, Date date);

}  // namespace qarv::core
