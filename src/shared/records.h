// The data dictionary: the record of every table, and the means to read them.
#pragma once

#include "platform/db/select.h"
#include "shared/records/employees.h"
#include "shared/records/novelties.h"
#include "shared/records/payroll.h"
#include "shared/records/policies.h"
#include "shared/records/schedules.h"
#include "shared/records/shifts.h"
#include "shared/records/structure.h"
#include "shared/records/system.h"

namespace qarv {

const std::vector<const db::Table*>& dictionary();
// In any case; null when the dictionary has no such table.
const db::Table* findTable(const QString& name);

void createTables(db::Transaction& tx);

std::optional<Cpr> fetchPeriod(db::Connection& db, const PeriodKey& period);

// A run that goes through a whole payroll reads it this many employees at a time, each table once for the
// block, so that what it holds does not grow with the payroll.
constexpr size_t employeesPerBlock = 500;

// Why the days that a run was given cannot be right for its period: reversed, or not within the period's
// time dates, which are what the run replaces. Empty when they can. `what` names them, as "Las fechas a
// liquidar".
QString unsoundDays(DateRange period, DateRange asked, const QString& what);

}  // namespace qarv
