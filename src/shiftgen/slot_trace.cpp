/*
 * Puts the steps of the pairing by codes into trace lines, from the pairing state, the mark in
 * hand and the slot being filled. It only reads them, so tracing cannot alter the pairs. Most
 * lines follow the debug switch; an overflow and an employee without valid marks are reported with
 * the switch off too. The small text builders at the top give the shared pieces one wording.
 */
#include "shiftgen/slot_trace.h"

namespace qarv::shiftgen {
namespace {

// A mark has one branch, which is printed under both labels.
QString branches(const Mark& mark) {
    return " QPTUD:SUC_CIA " + mark.codes->suc_cia + " QPTUDR:SUC_CIA " + mark.codes->suc_cia;
}

QString whose(const SlotState& state, const Mark& mark) {
    return traced(mark) + " QPTUD:TIPOENTRADASALIDA " + kindText(mark.kind()) + " QEmp:EMPLEADO " +
           state.empleado;
}

QString alternation(const SlotState& state) {
    return " CONSECUTIVOES# " + QString::number(state.consecutivo) + " LOC:TIPOESM " +
           kindText(state.expected);
}

}  // namespace

QString traced(const Mark& mark) {
    return " QPTUD:FCH_PRG_DATE " + yyyymmdd(mark.at.date) + " QPTUD:FCH_PRG_TIME " + hhmm(mark.at.time);
}

QString traced(const Pair& slot) {
    return " QPTUDR:FINI[I#] " + yyyymmdd(slot.entrada.date) + " QPTUDR:HINI[I#] " + hhmm(slot.entrada.time) +
           " QPTUDR:FFIN[I#] " + yyyymmdd(slot.salida.date) + " QPTUDR:HFIN[I#] " + hhmm(slot.salida.time);
}

// 07:30 becomes 07.30.
QString hhDotMm(Time time) {
    return hhmm(time).replace(u':', u'.');
}

// The pieces here are joined before tracer.debug() could look at its switch, so the early return
// spares that work for each mark when tracing is off.
void SlotTrace::takes(const SlotState& state, const Mark& mark) {
    if (!tracer.on()) return;
    // A blank line sets off each new date from the marks before it.
    if (mark.at.date != state.previous.date) tracer.debug("");
    tracer.debug(" entradasalidasVECTOR", whose(state, mark), " QPTUD:CCOSTO ", mark.codes->ccosto,
                 " QPTUD:SUC_CIA ", mark.codes->suc_cia);
    tracer.debug("        ", whose(state, mark), alternation(state));
}

// The difference is in hours: 08:00 followed by 08:30 gives 0.5. The time under the label with #
// is that of the previous mark.
void SlotTrace::repeatTested(const SlotState& state, const Mark& mark) {
    tracer.debug("         QPTUD:FCH_PRG_DATE ", mark.at.date, " QPTUD:FCH_PRG_TIME# ", state.previous.time,
                 " QPTUD:FCH_PRG_TIME ", mark.at.time, " QEmp:EMPLEADO ", state.empleado, " DIFERENCIA$ ",
                 static_cast<double>(mark.at - state.previous) / ticksPerHour, " LOC:TIPOESM S");
}

void SlotTrace::dayChanged(const SlotState& state, const Mark& mark) {
    if (!tracer.on()) return;
    tracer.debug("         VERIFIQUECAMBIODIA", whose(state, mark), alternation(state));
    tracer.debug("");
}

void SlotTrace::storing(const SlotState& state, const Mark& mark, const Pair& slot) {
    if (!tracer.on()) return;
    tracer.debug("    QPTUD:TIPOENTRADASALIDA ", kindText(mark.kind()), " I# ", state.slot, traced(slot),
                 branches(mark));
}

void SlotTrace::stored(const SlotState& state, const Mark& mark, const Pair& slot) {
    if (!tracer.on()) return;
    const QString kind = " QPTUDR:TIPOES[I#] " + kindText(slot.tipoEs);
    // The slot is shown again only for a mark that carries a kind of its own.
    if (mark.kind()) tracer.debug("    I# ", state.slot, traced(slot), kind, branches(mark));
    // M# is 1 after an odd count and 0 after an even one, the case that SlotState::atExit() tests.
    tracer.debug("    movervector I# ", state.slot, " M# ", state.consecutivo % 2, alternation(state),
                 branches(mark));
    tracer.debug("      ", traced(mark), kind, " GLO:BscEntSal ", clip(mode), branches(mark));
}

// Written whatever the debug switch says, but not by a Tracer without a log, so pairing the same
// marks again silently does not repeat the error.
void SlotTrace::overflows(const SlotState& state, const Mark& mark) {
    tracer.always(" ERROR EN MOVERVECTOR QPTUD:FCH_PRG_DATE ", mark.at.date, " QEmp:EMPLEADO ",
                  state.empleado, " EXCEDEN EL MAXIMO NUMERO DE MARCACIONES POR PERIODO = 155 (5*31DIAS) ");
}

void SlotTrace::noMarks(const SlotState& state) {
    tracer.always(" Para el QEmp:EMPLEADO ", state.empleado, " no existen marcaciones validas");
}

}  // namespace qarv::shiftgen
