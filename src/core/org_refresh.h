// The organisational refresh of employees at a period close: each employee takes the cost centre, shift,
// schedule, location or labour code of its last row in the period's liquidation lines, in a location's
// shift records, or in the schedules by date.
#pragma once

#include "shared/context.h"

namespace qarv::core {

enum class RefreshWay {
    // The period's liquidation lines: cost centre, schedule and shift.
    FromLiquidation,
    // A location's shift records: cost centre, the schedule as shift and schedule, and the labour code.
    FromShiftRecords,
    // The same rows: cost centre, location, and the schedule as shift and schedule.
    FromShiftRecordsWithLocation,
    // The schedules by date: the schedule as shift and schedule.
    FromSchedules,
};

struct RefreshSource {
    PeriodKey period;
    DateRange range;
    QString ubicacion;
};

struct RefreshResult {
    // The employees updated.
    int updated = 0;
    // The statement that selected the rows, for a trace line.
    QString statement;
    // The employees updated by their shift records, with the labour code they took.
    std::vector<std::pair<QString, QString>> labours;
    // Codes that the rows name and the employees lack, for the ways that must find every one.
    QStringList missing;
};

// Inside the caller's transaction. The last row of an employee is the one with the latest date, and among
// rows of one date the one with the highest identity.
RefreshResult refreshEmployees(db::Connection& db, RefreshWay way, const RefreshSource& source);

}  // namespace qarv::core
