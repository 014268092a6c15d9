#include "novelties/direct_novelties.h"

#include "core/pace.h"
#include "novelties/generator_trace.h"

namespace qarv::novelties {
namespace {

struct DirectSettings {
    Text<4> concepto;
    bool hoursAndMinutes;
    GeneratorTrace trace;
};

void recorrePtud(Generation& run, const DirectSettings& settings) {
    const GeneratorTrace& trace = settings.trace;
    if (!run.payrollType) return trace.noPayrollTypeForDirect();

    const DateRange dates = run.period.timeDates();
    trace.directSelection(dates);
    core::Pace pace{run.ctx, run.shiftRecords};
    Nvn nvn;
    nvn.concepto = settings.concepto;
    run.workedPairs()
        .where("PTUD.FCH_PRG >= ? AND PTUD.FCH_PRG < ?", startOf(dates.from), startOf(dates.to + 1))
        .orderBy("PTUD.FCH_PRG, PTUD.EMPLEADO, PTUD.CNSPTUD")
        .each([&](const Ptud& pair) {
            pace.step();
            const auto hours =
                hoursOfPair(pair.hora_entrada_lq, pair.hora_salida_lq, settings.hoursAndMinutes);
            if (!hours) return trace.incompletePair(pair.empleado, pair.fch_prg.date);
            trace.directPair(pair, *hours);
            nvn.org() = pair.org();
            nvn.empleado = pair.empleado;
            nvn.horas = *hours;
            nvn.f_novedad = nvn.f_p_liq = pair.fch_prg.date;
            run.write(nvn);
        });
}

}  // namespace

Generator ogenNvnd(Context& ctx) {
    const DirectSettings settings{ctx.dvlq.leerVsv({"Qarv:CptoGenD", "Concepto Generacion Directa"}),
                                  writesHoursAndMinutes(ctx),
                                  {ctx, "Dvgen:OgenNVND", "Debug de la generacion Directa tiempo"}};
    return fromShiftRecords(ctx, [settings](Generation& run) { recorrePtud(run, settings); });
}

}  // namespace qarv::novelties
