// The expansion of an employee's shift programme over a range of days: which row of the programme takes
// each day. Rotation rows take the days of their turn in a repeating cycle; every other row that applies
// to the range takes every day that no earlier row took.
#pragma once

#include <functional>

#include "shared/records.h"

namespace qarv::schedules {

// A day taken by a row of the programme.
struct ProgrammedDay {
    Date fecha;
    Text<4> turno, horario;
    Text<1> tp_fct;
    Text<12> factor;
};

// Where the expansion says what it decided. Without a sink it says nothing and costs nothing.
struct RotationTrace {
    std::function<void(const QString&)> sink;
    // Findings go to the log whatever the debug level.
    std::function<void(const QString&)> finding;
    Text<20> empleado;

    explicit operator bool() const { return static_cast<bool>(sink); }
};

// The programme's rows of kind "T" and blank state, in the order of CNS. The days come in ascending order;
// none is before the employee's seniority date.
std::vector<ProgrammedDay> expandProgramme(const std::vector<Ptu>& programme, const Emp& emp, DateRange range,
                                           const RotationTrace& trace = {});

// The first and last day of a row's window, for the kinds that have one; 0 leaves that side open.
DateRange windowOf(const Ptu& row, DateRange range);

}  // namespace qarv::schedules
