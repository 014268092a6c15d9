// The wording of the debug lines of the pairing by days and by lines.
#pragma once

#include "shiftgen/slot_trace.h"

namespace qarv::shiftgen {

// Only words what the pairing has found and changes neither marks nor pairs. It keeps references,
// so the tracer and the worker must outlive it.
struct DayTrace {
    const Tracer& tracer;
    const Worker& worker;

    // Reads through mark.codes once the trace is on, so a mark passed here needs its codes set.
    void line(const Mark& mark) const {
        if (!tracer.on()) return;
        tracer.debug(" CREA_QPTUD EMPLEADO ", worker.code, " FECHA PROGRAMACION ", mark.at.date,
                     " FECHA ENTRADA ", dotted(mark.entrada.date), " HORA ENTRADA ",
                     hhDotMm(mark.entrada.time), " FECHA SALIDA ", dotted(mark.salida.date), " HORA SALIDA ",
                     hhDotMm(mark.salida.time), " CCOSTO ", mark.codes->ccosto);
    }

    void begins(Date first) const {
        if (!tracer.on()) return;
        tracer.debug("            empleado  ", worker.code, " CAMBIADIA# ", worker.cambiaDia, " IN:cprdesde ",
                     dotted(first));
    }

    void day(Date date, const QString& mode) const {
        tracer.debug(" FECHAINI# ", date, " - ", date.number(), " GLO:BscEntSal ", mode);
    }

    // Returns early when the trace is off, which spares formatting the date.
    void loneExit(Date date) const {
        if (!tracer.on()) return;
        tracer.debug(" GRABE QPTUDR PARA EL EMPLEADO ", worker.code, " ", exitWithoutEntry, " FECHA# ",
                     dotted(date), " mensaje ", exitWithoutEntry);
    }

    // The two flags add up as numbers, so pareja# shows 0, 1 or 2. The day searched is the one
    // after the entry: an entry of 31 January shows 1 February.
    void nextDay(const Mark& entry, bool hasEntry, bool hasExit) const {
        tracer.debug("  Busca salida al dia sgte ", entry.at.date + 1, " Empleado ", worker.code,
                     " QPTUD:FCH_PRG_TIME ", entry.at.time);
        tracer.debug("    QPTUDR:HORA_ENTRADA_LQ_TIME ", entry.at.time, " pareja# ", hasEntry + hasExit,
                     " encontroentrada# ", hasEntry, " encontroSALIDA# ", hasExit);
    }

    // The count in pareja is shown only beside a message; a pair without one gets the first line
    // alone.
    void added(const Pair& pair, int pareja) const {
        tracer.debug("     GRABEPUDR  PARA QPTUDR:HORA_ENTRADA_LQ_DATE ", pair.entrada.date,
                     " QPTUDR:HORA_ENTRADA_LQ_TIME ", pair.entrada.time);
        if (!pair.mensaje.isEmpty()) tracer.debug("      QPTUDR:MENSAJE ", pair.mensaje, " pareja# ", pareja);
    }

    // The date and time shown are those of the exit mark, not of the entry it closes.
    void consumed(const Mark& exit) const {
        tracer.debug("      marcar salida ", exit.at.date, " Empleado ", worker.code, "  QPTUD:FCH_PRG_TIME ",
                     exit.at.time);
    }
};

}  // namespace qarv::shiftgen
