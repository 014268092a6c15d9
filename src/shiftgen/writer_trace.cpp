/*
 * Formats the steps of a writing pass as lines of the trace log, from the verification of slots to
 * the records inserted. It sends text to the tracer and changes none of the records it is given.
 * The two local helpers give rows and slots the same wording wherever they appear. Methods that
 * must first build such text ask tracer.on() beforehand, so a silent trace costs no formatting;
 * the others hand their pieces straight to debug.
 */
#include "shiftgen/writer_trace.h"

#include "shiftgen/slot_trace.h"

namespace qarv::shiftgen {
namespace {

// The queue name fills %1 in five places, so one pattern serves both QPTUDR and QPTUDM. Entry and
// exit each carry their own date, so a shift from 22:00 to 06:00 shows two different days.
QString times(const QString& queue, Date day, Instant entrada, Instant salida) {
    return QString{
        " %1:FCH_PRG_DATE %2 %1:HORA_ENTRADA_LQ_DATE %3 %1:HORA_ENTRADA_LQ_TIME %4 %1:HORA_SALIDA_LQ_DATE %5 %1:HORA_SALIDA_LQ_TIME %6"}
        .arg(queue, yyyymmdd(day), yyyymmdd(entrada.date), hhmm(entrada.time), yyyymmdd(salida.date),
             hhmm(salida.time));
}

QString times(const StoredShift& kept) {
    return times("QPTUDM", kept.day, kept.entrada_lq, kept.salida_lq);
}

// The error appears as the number of its enum value, and as nothing when it is None. The slot
// needs a source with codes, since SUC_CIA is read from there without a test.
QString verdict(const Pair& slot) {
    return " QPTUDR:ERROR[I#] " +
           (slot.error == PairError::None ? QString{} : QString::number(static_cast<int>(slot.error))) +
           " QPTUDR:OBSERVACION[I#] " + slot.mensaje + " QPTUDR:SUC_CIA_R[I#] " + slot.source->codes->suc_cia;
}

}  // namespace

// The record and its codes are read even when the trace is off, so the employee must have both.
void WriterTrace::verifying(const EmployeePairs& employee) {
    tracer.debug(" INICIA VERIFCAELVECTOR  QPTUDR:SUC_CIA ", employee.record->codes->suc_cia);
    tracer.debug("");
}

void WriterTrace::verified(const EmployeePairs&, int slot, const Pair& pair) {
    if (!tracer.on()) return;
    // FCONTROL$ is the sum of the day numbers of entry and exit: days 100 and 101 give 201.
    tracer.debug(" VERIFICANDO  I# ", slot, " FCONTROL$ ",
                 pair.entrada.date.number() + pair.salida.date.number(), traced(pair), verdict(pair));
    // A slot in error gets a second line that repeats its verdict alone.
    if (pair.error != PairError::None) tracer.debug("   DESPUES DEL PUT", verdict(pair));
}

// The filter comes first, then one line for each row that was kept; with no kept rows the filter
// stands alone.
void WriterTrace::deleted(const Replacement& replacement, const std::vector<StoredShift>& kept) {
    if (!tracer.on()) return;
    tracer.debug("   Filtro pa borrar ", replacement.traced);
    for (const StoredShift& row : kept)
        tracer.debug(" NOBORRADOS EN  QPTUDM Empleado ", row.empleado, times(row));
}

void WriterTrace::begins(const QString& employee, Date day) {
    tracer.debug(" Inicia qptudr para empleado ", employee, "  QPTUDR:FCH_PRG_DATE ", day);
}

void WriterTrace::beginsSlots(const EmployeePairs& employee) {
    tracer.debug(" INICIA CREAPTUDVECTOR  QPTUDR:SUC_CIA ", employee.record->codes->suc_cia);
    tracer.debug("");
}

void WriterTrace::takesSlot(const EmployeePairs&, int slot, const Pair& pair) {
    if (tracer.on()) tracer.debug(" CREAPTUDVECTOR  I# ", slot, traced(pair), verdict(pair));
}

void WriterTrace::takesLine(const Pair& pair) {
    if (!tracer.on()) return;
    // The programmed date shown is the day of the source mark, not that of the entry, so the two
    // can differ.
    tracer.debug(" LO QUE VIENE EN QPTUDR  PARA",
                 times("QPTUDR", pair.source->at.date, pair.entrada, pair.salida));
}

// A shift that repeats no manual row leaves no line, which is why the 1 is a fixed text.
void WriterTrace::manualTested(const Emp& emp, const Shift& shift, bool repeats) {
    if (repeats)
        tracer.debug(" QPTUDM:EMPLEADO ", emp.empleado, " FECHA# ", dotted(shift.day), " existeManual# 1");
}

void WriterTrace::inserted(const Ptur& ptur) {
    tracer.debug(" INSERTAR PTUR PTUR:EMPLEADO ", ptur.empleado, " PTUR:FCH_PRG_DATE ", ptur.fch_prg.date,
                 " PTUR:FCH_PRG_TIME ", ptur.fch_prg.time);
}

// The timer hours come as an argument and are logged between the fields read from the row.
void WriterTrace::inserted(const Ptud& ptud, int timerHours) {
    tracer.debug(" INSERTAR PTUD PTUD:EMPLEADO ", ptud.empleado, " PTUD:FCH_PRG_DATE ", ptud.fch_prg.date,
                 " PTUD:FCH_PRG_TIME ", ptud.fch_prg.time, " LOC:TIMER ", timerHours, " PTUD:SUC_CIA ",
                 ptud.suc_cia);
}

void WriterTrace::writtenBack(const StoredShift& kept) {
    if (tracer.on()) tracer.debug(" LO QUE VIENE EN QPTUDM  PARA", times(kept));
}

}  // namespace qarv::shiftgen
