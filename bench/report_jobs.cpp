/*
 * Benchmarks the daily marks report by filling one day with shift records for all employees and
 * then printing that day, with the payroll and the date as the link between both steps.
 */
#include "job.h"
#include "marks/daily_marks_report.h"

namespace qarv::bench {
namespace {

const Date reportDay = Date::of(2026, 4, 6);

// Ten pairs for each employee: 100,000 lines at 10,000 employees.
void addPairs(Scene& scene) {
    const auto employees = db::Select<Emp>{scene.ctx.db}.all();
    db::Transaction tx{scene.ctx.db};
    for (const Emp& emp : employees)
        for (int hour = 0; hour < 20; hour += 2) {
            Ptud ptud;
            ptud.empleado = emp.empleado;
            ptud.tipo_nom = "01";
            ptud.clase_nom = "PL";
            ptud.fch_prg = startOf(reportDay);
            ptud.hora_entrada = ptud.hora_entrada_lq = {reportDay, Time::of(hour, 0)};
            ptud.hora_salida = ptud.hora_salida_lq = {reportDay, Time::of(hour + 1, 0)};
            tx.add(ptud);
        }
    tx.commit();
}

// The period must name the same "01" and "PL" that addPairs writes.
Outcome printDay(Scene& scene) {
    scene.ctx.glo.setPeriod({"01", "PL"});
    scene.ctx.glo.fecha_m = reportDay;
    return marks::rptMarcacionDia(scene.ctx);
}

const Registered registered{{.name = "report: daily marks to PDF", .prepare = addPairs, .run = printDay}};

}  // namespace
}  // namespace qarv::bench
