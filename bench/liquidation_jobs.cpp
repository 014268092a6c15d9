#include "core/liquidation.h"
#include "job.h"

namespace qarv::bench {
namespace {

const PeriodKey liquidated{"01", "PL", "2026", "03", "01"};

// Everybody is in one payroll and has worked fifteen days of nine hours, one more than the cap.
void addShifts(Scene& scene) {
    db::Transaction tx{scene.ctx.db};
    for (const char* table : {"PTUD", "PTUR", "PTRL", "PTLQ"})
        tx.db().execute(db::Sql{QString{"DELETE FROM "} + table});
    tx.db().execute("UPDATE EMP SET TIPO_NOM = '01', CLASE_NOM = 'PL'");
    const CodeMap<Hor> schedules = db::Select<Hor>{tx.db()}.by(&Hor::horario);
    for (const Emp& emp : db::Select<Emp>{tx.db()}.all())
        for (Date date = Date::of(2026, 3, 1); date.day() <= 15; ++date) {
            Ptud ptud{emp.org()};
            ptud.empleado = emp.empleado;
            ptud.fch_prg = startOf(date);
            ptud.tipo_pgr = ptud.estado = 1;
            ptud.hora_entrada = {date, schedules.at(emp.horario).h_ini};
            ptud.hora_salida = ptud.hora_entrada + int64_t{9} * ticksPerHour;
            tx.add(ptud);
        }
    tx.commit();
}

// As `qarv call SRCPTLQ` runs it: every trace line to the log, and the report to PDF.
Outcome liquidate(Scene& scene) {
    scene.ctx.glo.setPeriod(liquidated);
    scene.ctx.glo.f_inicial = Date::of(2026, 3, 1);
    scene.ctx.glo.f_final = Date::of(2026, 3, 15);
    return core::srcPtlqAlone(scene.ctx, "A", "");
}

const QString org = QString{OrgCodes::columnNames}.toUpper();
const QStringList reads{
    "SELECT CNSPTUD, EMPLEADO, HORA_ENTRADA, HORA_SALIDA, TIPO_AUTORIZA, LABOR, SUERTE, " + org +
        " FROM PTUD",
    "SELECT EMPLEADO, APELLIDO, NOMBRE, CDGCIA, " + org + " FROM EMP",
    "SELECT CNSPTUR, EMPLEADO, FCH_PRG FROM PTUR",
    "SELECT * FROM HCP",
    "SELECT * FROM DNT",
};

// Its report reads the lines that it wrote.
const QStringList reportReads{"SELECT EMPLEADO, APELLIDO, NOMBRE FROM EMP",
                              "SELECT CONCEPTO, DESCRIPCION FROM CPT",
                              "SELECT EMPLEADO, CONCEPTO, HORAS FROM PTLQ"};

const Registered registered{{.name = "liquidation",
                             .prepare = addShifts,
                             .run = liquidate,
                             .reads = reads,
                             .readsAfter = reportReads}};

}  // namespace
}  // namespace qarv::bench
