/*
 * Turns the steps of a generation from captured marks into labelled text for the tracer, and
 * builds the text of the query that selects those marks. MarkRules calls CaptureTrace around each
 * mark that it turns into entries and exits; the other trace classes take over from there, with
 * the dated marks, the slots they fill and the PTUD rows made of them. The helpers at the top give
 * the slot texts that the later classes share. Marks, pairs and rows arrive by const reference and
 * are only read, so tracing leaves the result of a run as it is.
 */
#include "shiftgen/captured_trace.h"

#include "platform/db/sql.h"

namespace qarv::shiftgen {
namespace {

// As the driver gives a date-time column.
QString stamped(Instant at) {
    // A tick is a hundredth of a second, so the remainder within the second times 10 gives
    // milliseconds: 37 ticks past the second print as ".370".
    const int32_t ticks = at.time.sinceMidnight();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d", at.date.year(), at.date.month(),
                             at.date.day(), at.time.hour(), at.time.minute(), at.time.second(),
                             ticks % ticksPerSecond * 10);
}

QString number(int64_t value) {
    return QString::number(value);
}

// Uses the mark's time as it was captured, not the one cut to the minute that `rule` shows.
QString clock(const Ptux& mark) {
    const Time time = mark.fch_prg.time;
    return " HORA " + hhDotMm(time) + " HORAS " + number(time.hour()) + " MINUTOS " + number(time.minute());
}

// No error gives empty text rather than a 0, so a number after the label means that the slot has
// one.
QString errorOf(const Pair& slot) {
    return slot.error == PairError::None ? QString{} : number(static_cast<int>(slot.error));
}

// The codes shown for a slot are those of its entry, here and in the two helpers below; a slot
// with only an exit gives empty text. An entry that is present must have its codes, which are read
// without a test.
QString manualOf(const Pair& slot) {
    return slot.entry ? QString{slot.entry->codes->manual} : QString{};
}

QString horarioOf(const Pair& slot) {
    return slot.entry ? QString{slot.entry->codes->horario} : QString{};
}

QString projectOf(const Pair& slot) {
    return slot.entry ? QString{slot.entry->codes->ccosto} : QString{};
}

// A sum of two day numbers, not a key: days 100 and 102 give 202, and so do 101 and 101.
QString fControl(const Pair& slot) {
    return " FCONTROL$ " + number(slot.entrada.date.number() + slot.salida.date.number());
}

// The slot's dates as dd.mm.yyyy, with its times, error and observation.
QString checked(const Pair& slot) {
    // The "[I#]" is part of the label and is never replaced by an index; callers that want the
    // slot's number print it separately.
    return fControl(slot) + " QPTUDR:FINI[I#] " + dotted(slot.entrada.date) + " QPTUDR:HINI[I#] " +
           hhmm(slot.entrada.time) + " QPTUDR:FFIN[I#] " + dotted(slot.salida.date) + " QPTUDR:HFIN[I#] " +
           hhmm(slot.salida.time) + " QPTUDR:ERROR[I#] " + errorOf(slot) + " QPTUDR:OBSERVACION[I#] " +
           slot.mensaje;
}

QString codesOf(const Pair& slot) {
    return " QPTUDR:MANUAL[I#] " + manualOf(slot) + " QPTUDR:HORARIOI[I#] " + horarioOf(slot);
}

}  // namespace

void CaptureTrace::read(const Ptux& mark, const QString& revFiant, Date from) const {
    // The texts below are built before the tracer is called, so this test spares that work for
    // every mark when tracing is off.
    if (!tracer.on()) return;
    const QString text = stamped(mark.fch_prg);
    tracer.debug(" ----INICIA EMPLEADO ", clip(mark.empleado), " FECHA ", text, " WQBS:C3 ", text,
                 " MOVIMIENTO ", clip(mark.tipo_mov), " FECHA ", dotted(mark.fch_prg.date), " HORARIO ",
                 clip(mark.horario));
    tracer.debug(clock(mark));
    // The label's "- 1" is worked out in the value: with `from` on 1 March 2024 it shows
    // 29.02.2024.
    tracer.debug(" PTUX:REVFIANT ", revFiant, " FECHA ", dotted(mark.fch_prg.date), " loc:cprdesde - 1 ",
                 dotted(from - 1));
    tracer.debug(clock(mark), " PTUX:TIPO_REG ", clip(mark.tipo_reg));
}

// MarkRules calls this before it changes employee, so at the first mark of a new one `inHand`
// still holds the previous employee, and it is empty at the very first mark.
void CaptureTrace::employee(const QString& inHand, const Ptux& mark) const {
    tracer.debug(" LOC:EMPLEADO ", inHand, " PTUX:EMPLEADO ", clip(mark.empleado));
}

// `entr` already counts this mark, so an employee's first one shows 1, and `at` has lost its
// seconds.
void CaptureTrace::rule(const QString& empleado, int entr, const Ptux& mark, Instant at,
                        const QString& multEntrada) const {
    tracer.debug(" -----EMPLEADO ", empleado, " LOC:ENTR ", number(entr), " PTUX:TIPO_MOV ",
                 clip(mark.tipo_mov), " PTUX:FCH_PRG_DATE ", at.date, " PTUX:FCH_PRG_TIME ", at.time,
                 " PTUX:CCOSTO ", clip(mark.ccosto), " LOC:MULTENT ", multEntrada);
}

// Despite its label, `horario` is the schedule chosen for the return entry: that of the last entry
// or overtime mark, or the lunch mark's own when there is none.
void CaptureTrace::lunch(int tiempoAlm, const QString& horAlm, const QString& horario) const {
    tracer.debug(" LOC:TIEMPOALM ", number(tiempoAlm), " LOC:HORALM ", horAlm, " PTUX:HORARIO ", horario);
}

// The last value is the distance added to the lunch mark: 30 minutes at 6000 ticks each, plus one,
// show as 180001. It is widened before the product.
void CaptureTrace::lunchReturn(int32_t horaFin, Time lunch, int tiempoAlm) const {
    tracer.debug(" LOC:HORAFIN ", number(horaFin), " PTUX:FCH_PRG_TIME ", lunch, " ALIMENTACION ",
                 number(int64_t{tiempoAlm} * ticksPerMinute + 1));
}

void CaptureTrace::pastMidnight(int32_t horaFin) const {
    // The return's time on the next day is `difer` + 1, so that is what becomes minutes. With
    // `difer` at 119999 the last value is 120000 / 6000 = 20; dividing by a double keeps any part
    // of a minute.
    const int32_t difer = horaFin - ticksPerDay;
    tracer.debug(" DIFER ", number(difer), " LOC:HORAFIN ", number(horaFin), " DIFER ",
                 plain((difer + 1) / double{ticksPerMinute}));
}

// Reached for a return on the same day or the next, but not when the lunch time is 0 or less,
// since returnFromLunch then leaves early.
void CaptureTrace::returnsAt(Time time) const {
    tracer.debug(" PTUX:FCH_PRG_TIME ", number(time.number()), " PTUX:FCH_PRG_TIME ", hhDotMm(time));
}

// Comes before the kind is tested, so one of these without an `added` after it marks a kind that
// was not queued. The two projects can differ: the first is the one given to the entry or exit,
// the second the mark's own.
void CaptureTrace::adding(const Ptux& mark, Instant at, char kind, const QString& project,
                          const QString& horario) const {
    tracer.debug(" PTUX:FCH_PRG_DATE ", at.date, " PTUX:FCH_PRG_TIME ", at.time, " LOC:TIPOENTSAL ",
                 kindText(kind), " LOC:CCOSTO ", project, " QPTUD:TIPOENTRADASALIDA  PTUX:CCOSTO ",
                 clip(mark.ccosto), " PTUX:HORARIO ", horario);
}

// A lunch mark gives two of these, its exit and then its return entry. `manual` is "H" for an
// overtime mark and empty otherwise.
void CaptureTrace::added(const QString& empleado, const Ptux& mark, Instant at, char kind,
                         const QString& project, const QString& manual) const {
    tracer.debug("---- ADD(QPTUD) Para el empleado ", empleado, " QPTUD:FCH_PRG_DATE ", at.date,
                 " QPTUD:FCH_PRG_TIME ", at.time, " QPTUD:TIPOENTRADASALIDA ", kindText(kind),
                 " QPTUD:CCOSTO ", project, " PTUX:TIPO_MOV ", clip(mark.tipo_mov),
                 " QPTUD:TIPO_AUTORIZA  QPTUD:MANUAL ", manual);
}

QString capturedSelection(Date first, Date last, const QString& tipoGen, const QString& usuario) {
    using db::fnSqlFmt;
    // A bound without a time stands for midnight, so of the day `last` only marks at exactly 00:00
    // are taken; to cover 31 January whole, `last` must be 1 February. A null TIPO_MOV does not
    // pass NOT IN either.
    QString sql = " SELECT * FROM PTUX  WHERE  TIPO_MOV NOT IN (" + fnSqlFmt("03") + "," + fnSqlFmt("00") +
                  ") AND  FCH_PRG  >= " + fnSqlFmt(yyyymmdd(first)) +
                  " AND  FCH_PRG <= " + fnSqlFmt(yyyymmdd(last));
    const QString type = clip(tipoGen).toUpper();
    // The type is compared without regard to case. Manual marks are narrowed to the user's own,
    // clock marks are not, and any other text, even an empty one, adds no condition.
    if (type == u"MANUAL")
        sql += " AND  TIPO_REG = " + fnSqlFmt("MANUAL") + " AND  USUARIO  = " + fnSqlFmt(clip(usuario));
    else if (type == u"MARCACIONES")
        sql += " AND  TIPO_REG = " + fnSqlFmt("MARCACION");
    // MarkRules depends on this order: it drops its open pair when the employee changes, and pairs
    // marks by time.
    return clip(sql) + "  ORDER BY PTUX.EMPLEADO,PTUX.FCH_PRG";
}

void CapturedPassTrace::begins(DateRange range, const QString& bscEntSal, int64_t marks) const {
    tracer.debug(
        QString(49, u' '),
        "-----INICIO DE VERIFICACION DE REGISTROS GRABADOS VS FECHAS DE TIEMPOS DEL CALENDARIO  Desde ",
        range.from, " hasta ", range.to, " GLO:BscEntSal ", clip(bscEntSal), " Records(QPTUD) ",
        number(marks));
}

// Shows the range's last day and also the day after it: with `to` on 31 January, loccprhasta# is 1
// February.
void CapturedPassTrace::dated(const QString& empleado, const Mark& mark, const QString& revFiant,
                              DateRange range) const {
    tracer.debug(" BARRECOLAQPTUD GRABADO Para el empleado ", empleado, traced(mark),
                 " QPTUD:TIPOENTRADASALIDA ", kindText(mark.kind()), " LOC:REVFIANT ", revFiant,
                 " IN:cprdesde ", range.from, " loccprhasta# ", range.to + 1, " IN:cprhasta ", range.to);
}

// Goes through `always` and not `debug`, as do the overflow of the slots, the recording of an
// employee and a refused insert.
void CapturedPassTrace::outside(const Mark& mark, Date first, Date to) const {
    tracer.always("ERROR Esta Fecha en plano ", mark.at.date,
                  " No concuerda con la fechas de tiempos del Calendario ", first, " AL ", to);
}

void CapturedPassTrace::ends(int64_t rows) const {
    tracer.debug(" FINAL BARRECOLAQPTUD RECORDS(QPTUDR) ", number(rows));
}

void CapturedSlotTrace::begins(const QString& empleado) const {
    tracer.debug(" ----------------ENTRADASALIDASVECTOR EMPLEADO ", empleado);
}

void CapturedSlotTrace::consolidated(const QString& empleado, int64_t rows) const {
    tracer.debug(" QPTUDR CONSOLIDDO EMPLEADO ", empleado, " RECORDS(QPTUDR) ", number(rows));
}

// `expected` is the kind that the state waits for, shown beside the kind that came. M# is the
// remainder of the count by two: 1 for 3, 0 for 4.
void CapturedSlotTrace::takes(const SlotState& state, const Mark& mark) {
    if (!tracer.on()) return;
    const MarkCodes& codes = *mark.codes;
    tracer.debug(" --ENTRADASALIDASVECTOR EMPLEADO ", state.empleado, traced(mark),
                 " QPTUD:TIPOENTRADASALIDA ", kindText(mark.kind()));
    tracer.debug("   QEmp:EMPLEADO ", state.empleado, " QPTUD:CCOSTO ", codes.ccosto, " QPTUD:MANUAL ",
                 codes.manual, " QPTUD:HORARIO ", codes.horario, " LOC:TIPOESM ", kindText(state.expected),
                 " CONSECUTIVOES# ", number(state.consecutivo), " M# ", number(state.consecutivo % 2),
                 " IN:CampCodigo ", idField_);
}

void CapturedSlotTrace::storing(const SlotState& state, const Mark& mark, const Pair& slot) {
    if (!tracer.on()) return;
    tracer.debug("   MOVERVECTOR QPTUD:TIPOENTRADASALIDA ", kindText(mark.kind()), " I# ", number(state.slot),
                 traced(slot), " QPTUD:HORARIO ", mark.codes->horario);
}

void CapturedSlotTrace::stored(const SlotState& state, const Mark& mark, const Pair& slot) {
    if (!tracer.on()) return;
    // A mark without a kind gives only the second line.
    if (mark.kind())
        tracer.debug("   I# ", number(state.slot), traced(slot), " QPTUDR:TIPOES[I#] ", kindText(slot.tipoEs),
                     " QPTUDR:MANUAL[I#] ", manualOf(slot), " QPTUD:MANUAL ", mark.codes->manual,
                     " QPTUDR:HORARIOI[I#] ", horarioOf(slot));
    tracer.debug("   MOVERVECTOR I# ", number(state.slot), " M# ", number(state.consecutivo % 2),
                 " CONSECUTIVOES# ", number(state.consecutivo), traced(mark), " LOC:TIPOESM ",
                 kindText(state.expected), " QPTUDR:TIPOES[I#] ", kindText(slot.tipoEs),
                 " QPTUDR:HORARIOI[I#] ", horarioOf(slot));
}

// The 155 is fixed text, tied to no constant here, so a change of the capacity must be made in
// this message too.
void CapturedSlotTrace::overflows(const SlotState& state, const Mark& mark) {
    tracer.always("   ENTRADASALIDASVECTOR QPTUD:FCH_PRG_DATE ", mark.at.date, " QEmp:EMPLEADO ",
                  state.empleado, " EXCEDEN EL MAXIMO NUMERO DE MARCACIONES POR PERIODO = 155 (5*31DIAS) ");
}

void CapturedSlotTrace::recorded(const SlotState& state, bool first) {
    tracer.always("   MODIFICANDO QPTUDR ", first ? "(ADD)" : "(PUT)", " DEL EMPLEADO ", state.empleado);
}

void CapturedWriterTrace::verifies(int64_t employees) {
    tracer.debug(" VERIFCAELVECTOR Records(QPTUDR) ", number(employees));
}

void CapturedWriterTrace::verifyingSlot(const EmployeePairs& employee, int slot, const Pair& pair) {
    if (tracer.on())
        tracer.debug(" REGISTRO QPTUDR EMPLEADO ", employee.empleado, " I# ", number(slot), checked(pair));
}

// The employee is not in this line; it has to be read from the lines around it. Unlike
// `verifyingSlot`, it adds the entry's manual code and schedule.
void CapturedWriterTrace::verified(const EmployeePairs&, int slot, const Pair& pair) {
    if (tracer.on()) tracer.debug(" VERIFICANDO  I# ", number(slot), checked(pair), codesOf(pair));
}

// The first line gives the slot's dates and error, the second its pair with the schedule and
// project of the entry.
void CapturedWriterTrace::takesSlot(const EmployeePairs& employee, int slot, const Pair& pair) {
    if (!tracer.on()) return;
    tracer.debug(" **CREAPTUDVECTOR  EMPLEADO ", employee.empleado, " I# ", number(slot), fControl(pair),
                 " QPTUDR:FINI[I#] ", pair.entrada.date, " QPTUDR:FFIN[I#] ", pair.salida.date,
                 " QPTUDR:ERROR[I#] ", errorOf(pair), " QPTUDR:TIPO_AUTORIZA ", codesOf(pair));
    tracer.debug("   I# ", number(slot), fControl(pair), traced(pair), " QPTUDR:HORARIOI[I#] ",
                 horarioOf(pair), " QPTUDR:CCOSTOI[I#] ", projectOf(pair));
}

// A shift that repeats a manual one gives two lines, the first with its employee and day; any
// other gives just the second. `shift.pair` must be set, as it is read without a test.
void CapturedWriterTrace::manualTested(const Emp& emp, const Shift& shift, bool repeats) {
    if (!tracer.on()) return;
    if (repeats)
        tracer.debug(" QPTUDM:EMPLEADO ", clip(emp.empleado), " FECHA# ", dotted(shift.day),
                     " existeManual# 1");
    tracer.debug(" existeManual# ", repeats ? "1" : "0", " QPTUDR:ERROR[I#] ", errorOf(*shift.pair),
                 codesOf(*shift.pair));
}

void CapturedWriterTrace::inserted(const Ptud& ptud, int) {
    tracer.debug(" INSERTAR PTUD PTUD:EMPLEADO ", ptud.empleado, " PTUD:FCH_PRG_DATE ", ptud.fch_prg.date,
                 " PTUD:FCH_PRG_TIME ", ptud.fch_prg.time, " PTUD:TIPO_AUTORIZA ", ptud.tipo_autoriza);
}

// Gives both the error's own text and the driver's message, with the employee and date that
// identify the row.
void CapturedWriterTrace::refused(const Ptud& ptud, const db::Error& error) {
    tracer.always(" ERROR ADD PTUD PTUD:EMPLEADO ", ptud.empleado, " PTUD:FCH_PRG_DATE ", ptud.fch_prg.date,
                  " ERROR ", error.text(), " - ", error.driverMessage, " - PTUD");
}

void CapturedWriterTrace::special(const QString& horario, const QString& horarioEsp,
                                  const Shift& shift) const {
    tracer.debug(" HORARIO ", horario, " LOC:HORARIOESP ", horarioEsp, " FECHA# ", dotted(shift.day),
                 " PTUD:HORA_ENTRADA_TIME ", shift.entrada.time);
}

void CapturedWriterTrace::hours(int horaEnt, int hHor, const QString& horario) const {
    tracer.debug(" HORAENT# ", number(horaEnt), " HHOR# ", number(hHor), " HOR:HORARIO ", horario);
}

void CapturedWriterTrace::moved(Date fechaD, Date fecha) const {
    tracer.debug(" FECHAD# ", dotted(fechaD), " FECHA# ", dotted(fecha));
}

// Sets the row's manual value beside that of the mark, whose codes must be present.
void CapturedWriterTrace::manual(const Ptud& ptud, const Mark& mark) const {
    tracer.debug(" PTUD:MANUAL ", ptud.manual, " QPTUD:MANUAL ", mark.codes->manual);
}

}  // namespace qarv::shiftgen
