// The wording of the debug lines of the pairing without codes.
#pragma once

#include "shiftgen/slot_trace.h"

namespace qarv::shiftgen {

// Turns the state of a pairing pass into debug text and changes none of it. AlternationTrace
// borrows the tracer, one worker and the rules, and reports the steps taken on that worker's marks
// and pairs. The two free functions show a pair before and after its exit is assumed. All text
// leaves through Tracer::debug; hours shown as a figure come from hoursOf as decimals, so 6:30
// reads about 6.5.
inline double hoursOf(Time time) {
    return static_cast<double>(time.number()) / ticksPerHour;
}

// Holds references only, so the tracer, worker and rules must outlive it. Several methods read
// mark.codes unchecked: a mark passed to them needs its codes.
struct AlternationTrace {
    const Tracer& tracer;
    const Worker& worker;
    const PairingRules& rules;

    QString schedules(const Mark& mark) const {
        return " EMP:HORARIO " + worker.horario + " QPTUD:HORARIO " + mark.codes->horario +
               " HCP:SalidaProduccion " + rules.salidaProduccion;
    }
    static QString when(Instant instant) { return yyyymmdd(instant.date) + " " + hhDotMm(instant.time); }

    // Has no guard of its own, so the arguments are evaluated even with the trace off, and
    // mark.codes must be set then too.
    void dayNoted(const Mark& mark) const {
        tracer.debug(" ASUMAentradasalidas Verificando QPTUD:FCH_PRG_DATE ", mark.at.date, " QEmp:EMPLEADO ",
                     worker.code, " QPTUD:CCOSTO ", mark.codes->ccosto, " Graba qptudes");
    }

    void takes(int cns, const Mark& mark) const {
        // C++ evaluates the arguments before the call, so without this return the schedule text
        // would be built for each mark even with the trace off.
        if (!tracer.on()) return;
        tracer.debug(" ASUMAentradasalidas  CNS# ", cns, " QPTUD:FCH_PRG_DATE ", mark.at.date,
                     " QEmp:EMPLEADO ", worker.code, schedules(mark), " DAY(QPTUD:FCH_PRG_DATE) ",
                     mark.at.date.day(), " DAY(IN:CPRDESDE) ", rules.range.from.day());
    }

    void firstMark(const Mark& mark, int antes, const Pair* added) const {
        if (!tracer.on()) return;
        tracer.debug("                     CNS# 1 QPTUD:FCH_PRG_DATE ", when(mark.at), " QPTUDR:EMPLEADO ",
                     worker.code, schedules(mark), " hsalida$ ", hoursOf(mark.at.time), " ANTES# ", antes);
        // A null pair means that the first mark added none; the line above still goes out, and
        // only the pair's lines are left out.
        if (!added) return;
        tracer.debug("                  GRABA CNS# 1 QPTUDR:FCH_PRG_DATE ", mark.at.date, " QPTUDR:EMPLEADO ",
                     worker.code, " ANTES# ", antes);
        tracer.debug(" QPTUDR:HORA_ENTRADA_LQ_DATE ", when(added->entrada), " QPTUDR:HORA_SALIDA_LQ_DATE ",
                     when(added->salida));
    }

    // Parity decides the wording: a consecutivo of 3 is told as an entry with M# 1, one of 4 as an
    // exit with M# 0.
    void position(int cns, int consecutivo, const Mark& mark) const {
        if (!tracer.on()) return;
        tracer.debug(consecutivo % 2 ? "              entrada CNS# " : "               salida CNS# ", cns,
                     " QPTUD:FCH_PRG_DATE ", when(mark.at), " QEmp:EMPLEADO ", worker.code,
                     " CONSECUTIVOES# ", consecutivo, " QPTUD:CCOSTO ", mark.codes->ccosto,
                     " HCP:SalidaProduccion ", rules.salidaProduccion, " M# ", consecutivo % 2);
    }

    // The second date is the day before the one given.
    void nightEntry(Date date) const {
        tracer.debug(" QPTUD:FCH_PRG_DATE ", date, " QPTUD:FCH_PRG_DATE$ ", date - 1);
    }
    void becameExit(int next, int cons, int cns) const {
        tracer.debug(" CONSECUTIVOESO# POR SALIDAENTRADA ", next, " CONS# ", cons, " CNS# ", cns);
    }
    void becameEntry(int next) const {
        tracer.debug("            se convirtio en entrada CONSECUTIVOESO# POR ENTRADASALIDA ", next);
    }
    void productionExit() const { tracer.debug(" Salida de Produccion  ", rules.salidaProduccion); }

    // Reads pair.source even with the trace off, so it must not be null. M# follows consecutivo,
    // while next is printed as it comes.
    void handled(const char* step, const Pair& pair, size_t pairs, int consecutivo, int next) const {
        tracer.debug("  TIPO\" ", step, " GRABEPUDR  PARA QPTUDR:FCH_PRG_DATE ", pair.source->at.date,
                     " QPTUDR:EMPLEADO ", worker.code, " records ", pairs);
        tracer.debug("           QPTUDR:HORA_SALIDA_LQ_DATE ", pair.salida.date, " M# ", consecutivo % 2,
                     " CONSECUTIVOES# ", consecutivo, " EMP:VAR_TRA_10 ", worker.var_tra_10);
        tracer.debug("            QPTUDR:HORA_ENTRADA_LQ_DATE ", pair.entrada.date,
                     " QPTUDR:HORA_ENTRADA_LQ_TIME ", pair.entrada.time, " QPTUDR:HORA_SALIDA_LQ_DATE ",
                     pair.salida.date, " QPTUDR:HORA_SALIDA_LQ_TIME ", pair.salida.time, " CONSECUTIVOESO# ",
                     next);
    }
};

inline void traceBeforeAssuming(const Tracer& tracer, int ordinal, const Worker& worker, const Pair& pair) {
    tracer.debug("   antes de ASUME  QPTUDR# ", ordinal, " QPTUDR:HORA_ENTRADA_LQ_DATE ", pair.entrada.date,
                 " EMPLEADO ", worker.code, " QPTUDR:HORA_SALIDA_LQ_DATE ", pair.salida.date,
                 " HORA QPTUDR:HORA_SALIDA_LQ_TIME ", pair.salida.time);
}

inline void traceAssumed(const Tracer& tracer, int ordinal, const Worker& worker, const Pair& pair) {
    // An exit on the entry's date counts from the entry hour, one on another date from 0. Entry
    // 8:00 and exit 16:00 give hsum$ 8; entry 22:00 and exit 6:00 the next day give about 6,
    // leaving out the hours before midnight.
    const double base = pair.salida.date == pair.entrada.date ? hoursOf(pair.entrada.time) : 0;
    // sumtotal$ adds the worker's assumed hours to the entry hour and ignores the exit: entry 8:00
    // with 8 assumed hours shows about 16.
    tracer.debug(" despuEs ASUME  QPTUDR# ", ordinal, " QPTUDR:HORA_SALIDA_LQ_DATE ", pair.salida.date,
                 " EMPLEADO ", worker.code, " HORA QPTUDR:HORA_SALIDA_LQ_TIME ", pair.salida.time, " HBAS$ ",
                 base, " hsum$ ", hoursOf(pair.salida.time) - base, " sumtotal$ ",
                 hoursOf(pair.entrada.time) + static_cast<double>(worker.assumedTicks) / ticksPerHour);
}

}  // namespace qarv::shiftgen
