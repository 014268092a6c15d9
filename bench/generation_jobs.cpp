/*
 * Measures the generation of novelties in two modes, direct and corrections. Both start from the
 * same shifts; the corrections also get a closed period whose paid totals fall short of its lines.
 * The constant `worked` ties the halves together: the preparation writes that period and the run
 * selects it.
 */
#include "job.h"
#include "novelties/generation.h"

namespace qarv::bench {
namespace {

const PeriodKey worked{"01", "PL", "2026", "03", "01"};

// Everybody is in one payroll and has worked fifteen days, all marked for correction.
void addShifts(Scene& scene) {
    db::Transaction tx{scene.ctx.db};
    // The sample's own shifts and lines would otherwise mix with those added below.
    for (const char* table : {"PTUD", "PTLQ", "MLQ"})
        tx.db().execute(db::Sql{QString{"DELETE FROM "} + table});
    tx.db().execute("UPDATE EMP SET TIPO_NOM = '01', CLASE_NOM = 'PL'");
    for (const Emp& emp : db::Select<Emp>{tx.db()}.all())
        for (Date date = Date::of(2026, 3, 1); date.day() <= 15; ++date) {
            Ptud ptud{emp.org()};
            ptud.empleado = emp.empleado;
            ptud.fch_prg = startOf(date);
            ptud.estado = 1;
            ptud.manual = "3";
            // Ten hours a day, which addPaidPeriod splits into 8 of concept 001 and 2 of concept
            // 030.
            ptud.hora_entrada = ptud.hora_entrada_lq = {date, Time::of(6, 0)};
            ptud.hora_salida = ptud.hora_salida_lq = {date, Time::of(16, 0)};
            tx.add(ptud);
        }
    tx.commit();
}

// Each day has ordinary hours and overtime, and the closed period paid only some of either.
void addPaidPeriod(Scene& scene) {
    // Commits its own transaction, so the shifts are in place before the next one begins.
    addShifts(scene);
    db::Transaction tx{scene.ctx.db};
    tx.db().execute("UPDATE CPR SET ESTADO = '1' WHERE " + worked.condition());
    for (const Emp& emp : db::Select<Emp>{tx.db()}.all())
        for (const auto& [concepto, hours] : {std::pair{"001", 8.0}, {"030", 2.0}}) {
            Ptlq line{worked, emp.org(), 0, emp.empleado, concepto};
            line.horas = hours;
            for (Date date = Date::of(2026, 3, 1); date.day() <= 15; ++date) {
                line.f_novedad = startOf(date);
                tx.add(line);
            }
            // The lines cover fifteen days but the total only fourteen: 112 of 120 hours for 001,
            // and 28 of 30 for 030.
            tx.add(Mlq{worked, 0, emp.empleado, concepto, hours * 14});
        }
    tx.commit();
}

// Returns the function that a job runs later; the mode is captured by value because the parameter
// is gone by then.
auto generate(novelties::Mode mode) {
    return [mode](Scene& scene) {
        scene.ctx.glo.setPeriod(worked);
        scene.ctx.glo.envio = "TC";
        return novelties::generaNovedades(scene.ctx, mode);
    };
}

// This and `lines` must stay above `registered`, since objects at namespace scope in one file are
// built in the order of their definitions and the jobs copy both texts.
const QString pairs = "SELECT EMPLEADO, FCH_PRG, MANUAL, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, " +
                      novelties::orgColumns() + " FROM PTUD";
const QString lines =
    "SELECT TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, F_NOVEDAD, HORAS, HORAS_AUT, " +
    novelties::orgColumns() + " FROM PTLQ";

const Registered registered{
    {.name = "novelties: direct",
     .prepare = addShifts,
     .run = generate(novelties::Mode::Direct),
     .reads = {pairs, "SELECT EMPLEADO FROM EMP"}},
    {.name = "novelties: corrections",
     .prepare = addPaidPeriod,
     .run = generate(novelties::Mode::Corrections),
     .reads = {pairs, lines, "SELECT EMPLEADO, F_ULT_SALAR FROM EMP", "SELECT * FROM HSL",
               "SELECT * FROM EMPM", "SELECT EMPLEADO, CONCEPTO, HORAS FROM MLQ"}},
};

}  // namespace
}  // namespace qarv::bench
