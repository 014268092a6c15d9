// The import's pass over its marks: every employee's are paired in the configured mode.
#pragma once

#include "shiftgen/employee_finder.h"
#include "shiftgen/pairing.h"
#include "shiftgen/schedule_chooser.h"

namespace qarv::shiftgen {

// Only employees who have a pair record or pairs are answered. `clasificado` "S" sorts the marks first. The
// answer points into the marks, which must outlive it.
PairedEmployees barreColaQptud(Context& ctx, MarkQueue& marks, const PairingRules& rules,
                               const QString& clasificado, EmployeeFinder& employees,
                               const ScheduleChooser& schedules, Tracer& tracer);

}  // namespace qarv::shiftgen
