// Turns pairs into shift records, hung on their programming records, in the place of the earlier ones.
#pragma once

#include "shiftgen/employee_finder.h"
#include "shiftgen/inconsistency_report.h"
#include "shiftgen/writer_trace.h"

namespace qarv::shiftgen {

struct WriterOptions {
    // A pair programmed outside it is written only when the table does not hold it yet.
    DateRange range;
    PairingMode mode = PairingMode::ByCode;
    // Without it nothing is deleted. Nor is anything when no pair belongs to a known employee.
    std::optional<Replacement> replaces;
    bool refusesRetired = false;
    // Whether a row of a holiday or another day off gets TIPO_PGR 2.
    bool marksDaysOff = false;
    int timerHours = 0;

    // Whether a manual row of the employee and day, which the run has not deleted, stands for this shift,
    // which is then not written.
    std::function<bool(const StoredShift& kept, const Shift&)> repeats;
    // Told, when given, of a shift of the range that the table already holds as a row that is not manual,
    // with its employee, entry and exit: the first found, in the order of the pairs. It throws.
    std::function<void(const QString& empleado, Date day)> standing;
    // May move a shift's programmed date by a day, once it has passed that test.
    std::function<void(Shift&, const Emp&)> place;
    // Gives the row what it takes from its marks, and its schedule. The row already has its employee, date
    // and times; the codes left blank are then taken from the employee. `record` is that of its
    // EmployeePairs.
    std::function<void(Ptud&, const Shift&, const Mark* record, const Emp&)> fill;
};

struct Written {
    int64_t rows = 0;
    // Whether any pair record belonged to an employee who may be given rows.
    bool anyEmployee = false;
    // The number and the day of the last pair record, for the report's closing line.
    int record = 0;
    Date day;
};

// Eight hours times the employee's day factor.
int64_t assumedTicks(Context& ctx, const Emp& emp);

// The slots are verified as they are taken. A refused statement is thrown as it is, perhaps only by the
// commit.
Written pasarQptudr(Context& ctx, db::Transaction& tx, const PairedEmployees& paired,
                    EmployeeFinder& employees, const WriterOptions& options, WriterTrace& trace,
                    Inconsistencies& found);

}  // namespace qarv::shiftgen
