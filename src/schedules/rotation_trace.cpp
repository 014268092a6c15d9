/*
 * Turns the steps of the expansion and of the writing into lines of text and hands them to the
 * trace's sink. The sink is tested before a text is built, so a run without debugging does not pay
 * for the strings, and an empty sink is not called, which would throw. A rotation row without a
 * cycle goes to the finding callback instead. Nothing here alters what was decided.
 */
#include "schedules/rotation_trace.h"

#include "platform/values/picture.h"

namespace qarv::schedules::rotation_trace {
namespace {

QString n(int64_t number) {
    return QString::number(number);
}

QString employee(const RotationTrace& trace) {
    return "-- EMPLEADO " + clip(trace.empleado);
}

// A row's start read as a day number, whatever its kind.
QString startAsDate(const Ptu& row) {
    // A row of kind "D" that starts on the 15th is therefore shown as day number 15, which is 12
    // January 1801.
    return dotted(Date{static_cast<int32_t>(toNumber(row.f_ini))});
}

}  // namespace

void rowRead(const RotationTrace& trace, const Ptu& row, size_t fallbacks) {
    if (!trace) return;
    // The count of fallbacks was taken before this row was looked at, so the row that becomes the
    // fallback still shows 0.
    trace.sink(employee(trace) + " RECORDS(QPRTU) " + n(fallbacks) + " PTU:Form_Rota " + row.form_rota);
    trace.sink(employee(trace) + " PTU:TP_PER " + row.tp_per);
}

void rowRetained(const RotationTrace& trace, const Ptu& row) {
    if (trace)
        trace.sink("CREANDO COLA PTU:EMPLEADO " + row.empleado + " PTU:CNS " + n(row.cns) + " ptu:tp_per " +
                   row.tp_per);
}

void programmeRead(const RotationTrace& trace, size_t retained, size_t fallbacks, int rows) {
    // The retained rows are counted before a substitute is added: an employee served by the
    // fallback shows 0 here and 1 in the line of cycle.
    if (trace)
        trace.sink(employee(trace) + " RECORDS(QPTU) " + n(retained) + " RECORDS(QPRTU) " + n(fallbacks) +
                   " prgrama# " + n(rows));
}

void cycle(const RotationTrace& trace, size_t retained, int length) {
    if (trace) trace.sink(" nroturnos# " + n(retained) + " LOCDIST# " + n(length));
}

void rowStarts(const RotationTrace& trace, const Ptu& row, int days, DateRange range) {
    if (trace)
        trace.sink(" ND# " + n(days) + " cprffin " + dotted(range.to) + " f_ctl$ " + dotted(range.from) +
                   " qptu:horario " + row.horario);
}

void dayExamined(const RotationTrace& trace, const Ptu& row, Date day) {
    if (trace) trace.sink(" qrt:fecha " + dotted(day) + " qptu:HORARIO " + row.horario + " loc:TIPO_PRO T");
}

void dayDecided(const RotationTrace& trace, const Ptu& row, Date day) {
    if (trace)
        trace.sink(employee(trace) + " qptu:tp_per " + row.tp_per + " f_ctl$ " + dotted(day) +
                   " qptu:F_INI " + startAsDate(row));
}

void rotationDay(const RotationTrace& trace, const Ptu& row, Date day, int position, int length,
                 int remainder, int turn, bool skipped) {
    // Position 17 in a cycle of 14 with a turn of 7 reads ndias# 17, LOCDIST# 14, mod# 3,
    // LODIASROT# 7 and NOSIGETURNO# 0. The last is 1 when the turn does not cover the day.
    if (trace)
        trace.sink(" ndias# " + n(position) + " LOCDIST# " + n(length) + " mod# " + n(remainder) +
                   " LODIASROT# " + n(turn) + " NOSIGETURNO# " + n(skipped ? 1 : 0) + " f_ctl$ " +
                   dotted(day) + " qptu:F_INI " + startAsDate(row));
}

void dayTaken(const RotationTrace& trace, const Ptu& row, Date day) {
    if (trace) trace.sink(" GRABA qrt:fecha " + dotted(day) + " qptu:HORARIO " + row.horario);
}

void noCycle(const RotationTrace& trace, const Ptu& row) {
    // Tests finding and not sink, because with debugging off nothing else would tell that the row
    // was left out.
    if (trace.finding)
        trace.finding(" Empleado " + clip(trace.empleado) + " Programacion " + n(row.cns) +
                      " de rotacion sin dias en el ciclo (LOCDIST 0): no toma ningun dia");
}

void daysGiven(const RotationTrace& trace, size_t days) {
    if (trace) trace.sink(" Records(qrt) " + n(days));
}

void dayWritten(const RotationTrace& trace, const ProgrammedDay& day) {
    if (trace)
        trace.sink(employee(trace) + " qrt:fecha " + dotted(day.fecha) + " qrt:tipo_pro T qrt:Horario " +
                   day.horario);
}

void rowWritten(const RotationTrace& trace, const ProgrammedDay& day) {
    if (trace)
        trace.sink("--GRABANDO PTHF EMPLEADO " + clip(trace.empleado) + " PTHF:FCH_PRG_DATE " +
                   dotted(day.fecha) + " PTHF:HORARIO " + day.horario);
}

}  // namespace qarv::schedules::rotation_trace
