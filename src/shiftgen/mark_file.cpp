#include "shiftgen/mark_file.h"

#include "core/pace.h"
#include "shiftgen/slot_trace.h"

namespace qarv::shiftgen {
namespace {

Mark markOf(const ConformedLine& line, LineHolds holds) {
    Mark mark{line.fch_prg, line.hora_entrada, line.hora_salida};
    // A row without a programmed date could never be replaced.
    if (holds == LineHolds::Pair && !mark.at) mark.at = mark.entrada ? mark.entrada : mark.salida;
    return mark;
}

}  // namespace

void leePlano(Context& ctx, LineReader& file, const FieldEngine& fields, LineHolds holds,
              const Tracer& tracer, MarkQueue& marks, Inconsistencies& found) {
    core::Pace pace{ctx, file.estimatedLines()};
    while (const auto read = file.next()) {
        pace.step([&] { return clip(read->text); });
        ConformedLine line = fields.conforma(read->text, read->number);
        Mark mark = markOf(line, holds);
        // A line that cannot be read is reported whatever its code, so that a file of no marks at all, such
        // as one that is not text, says so line by line.
        if (!line.readable || (holds == LineHolds::Pair && !mark.entrada && !mark.salida)) {
            found.notConformed(read->number);
            continue;
        }
        if (line.tipoEntradaSalida == u"0") {
            tracer.debug(" PARA ", line.empleado,
                         "  Este Registro no contiene Codigo de entrada ni salida valida no pasa ");
            continue;
        }

        MarkCodes codes{std::move(line.codes)};
        codes.kind = line.tipoEntradaSalida.isEmpty() ? '\0' : line.tipoEntradaSalida.front().toLatin1();
        if (marks.add(line.empleado, mark, codes)) tracer.debug(" ADD(QEMP) ", line.empleado);
        if (tracer.on())
            tracer.debug("---- ADD(QPTUD) Para el empleado ", line.empleado, traced(mark),
                         " QPTUD:TIPOENTRADASALIDA ", line.tipoEntradaSalida);
        if (holds != LineHolds::TwoMarks) continue;
        mark.at = mark.salida;
        marks.add(line.empleado, mark, codes);
        tracer.debug(" Completando la salida QPTUD:HORA_SALIDA_DATE ", mark.at.date,
                     " QPTUD:HORA_SALIDA_TIME ", mark.at.time);
    }
}

}  // namespace qarv::shiftgen
