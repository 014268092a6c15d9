// The debug lines of the expansion of a shift programme, and of the writing of the days it gave.
#pragma once

#include "schedules/rotation.h"

namespace qarv::schedules::rotation_trace {

void rowRead(const RotationTrace& trace, const Ptu& row, size_t fallbacks);
void rowRetained(const RotationTrace& trace, const Ptu& row);
// The count of rows read can stay below the programme's size, as a budget row ends the reading
// early.
void programmeRead(const RotationTrace& trace, size_t retained, size_t fallbacks, int rows);
void cycle(const RotationTrace& trace, size_t retained, int length);
void rowStarts(const RotationTrace& trace, const Ptu& row, int days, DateRange range);
// Also comes for a day that an earlier row has taken; dayDecided comes only for a day still free.
void dayExamined(const RotationTrace& trace, const Ptu& row, Date day);
void dayDecided(const RotationTrace& trace, const Ptu& row, Date day);
void rotationDay(const RotationTrace& trace, const Ptu& row, Date day, int position, int length,
                 int remainder, int turn, bool skipped);
void dayTaken(const RotationTrace& trace, const Ptu& row, Date day);
void noCycle(const RotationTrace& trace, const Ptu& row);
void daysGiven(const RotationTrace& trace, size_t days);
// Comes for each day given, before its codes are looked up; rowWritten follows only when the day's
// row was added.
void dayWritten(const RotationTrace& trace, const ProgrammedDay& day);
void rowWritten(const RotationTrace& trace, const ProgrammedDay& day);

}  // namespace qarv::schedules::rotation_trace
