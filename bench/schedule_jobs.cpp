/*
 * Benchmarks schedule generation and period closes on one month of a single payroll. Each
 * preparation begins with onePayroll, which puts the employees and the period into a known state;
 * the closes add shift records and liquidation lines through liquidated. The runs then hand the
 * same period, or its dates, to the generators and the close classes. Any ending of a close other
 * than Closed makes its job fail.
 */
#include "core/period_close.h"
#include "job.h"
#include "schedules/schedule_generation.h"

namespace qarv::bench {
namespace {

// This key selects the CPR row, identifies the liquidation lines and is what the closes run on.
// Its "01" and "PL" are repeated as literals in onePayroll and fromDefaults, so they have to
// change together.
const PeriodKey march{"01", "PL", "2026", "03", "01"};
const DateRange wholeMarch{Date::of(2026, 3, 1), Date::of(2026, 3, 31)};

// Everybody is in one payroll, whose first period of March has the whole month as its time range.
void onePayroll(Scene& scene) {
    db::Transaction tx{scene.ctx.db};
    tx.db().execute("UPDATE EMP SET TIPO_NOM = '01', CLASE_NOM = 'PL'");
    tx.db().execute("DELETE FROM PTHF");
    // The two dates fill the question marks in order, and the key's condition completes the WHERE,
    // so the update is confined to that period.
    tx.db().execute(db::Sql{"UPDATE CPR SET FCH_INI_TUR = ?, FCH_FIN_TUR = ?, ESTADO_TUR = '' WHERE ",
                            wholeMarch.from, wholeMarch.to} +
                    march.condition());
    tx.commit();
}

// Fifteen days of shift records to move on and of liquidation lines to refresh the employees from.
void liquidated(Scene& scene) {
    // Has to come first: the loop below copies each employee's payroll into the shift records, and
    // must read it after it has been made uniform.
    onePayroll(scene);
    // Comes before the UPDATE of VSV, as in runRoad; an UPDATE alone would not create a missing
    // row.
    scene.ctx.dvlq.leerVsv(core::chgEstructura);
    db::Transaction tx{scene.ctx.db};
    // A table name cannot be a bound parameter, so it is joined into the text; both names are
    // fixed here.
    for (const char* table : {"PTUD", "PTLQ"}) tx.db().execute(db::Sql{QString{"DELETE FROM "} + table});
    tx.db().execute("UPDATE VSV SET VALOR = 'CCOSTO' WHERE IDVARIABLE = 'Qarv:CHGEstructura'");
    for (const Emp& emp : db::Select<Emp>{tx.db()}.all())
        for (Date date = Date::of(2026, 3, 1); date.day() <= 15; ++date) {
            // Each pass adds one shift record and one liquidation line for the same day. The loop
            // stops when the day reaches 16, which leaves fifteen of each per employee, the last
            // dated 15 March.
            Ptud ptud{emp.org()};
            ptud.empleado = emp.empleado;
            ptud.tipo_nom = emp.tipo_nom;
            ptud.clase_nom = emp.clase_nom;
            ptud.fch_prg = startOf(date);
            ptud.estado = 1;
            ptud.manual = "3";
            ptud.hora_entrada = {date, Time::of(6, 0)};
            tx.add(ptud);
            Ptlq line{march, emp.org(), 0, emp.empleado, "001"};
            line.f_novedad = startOf(date);
            line.horas = 8;
            tx.add(line);
        }
    tx.commit();
}

Outcome fromDefaults(Scene& scene) {
    return schedules::generateFromDefaults(scene.ctx, "01", "PL", wholeMarch);
}

Outcome fromProgrammes(Scene& scene) {
    // Replaces the whole list, so the generator is given this one period whatever was there
    // before.
    scene.ctx.glo.qcn = {Qcn{march}};
    return schedules::generateFromProgrammes(scene.ctx, {});
}

Outcome cierreTiempos(Scene& scene) {
    core::TiemposClose close{scene.ctx, {}};
    return close.run(march) == core::TiemposClose::Ending::Closed ? Outcome::Done : Outcome::Failed;
}

Outcome cierreTiempTud(Scene& scene) {
    core::TiempTudClose close{scene.ctx, {}, {}};
    return close.run(march) == core::TiempTudClose::Ending::Closed ? Outcome::Done : Outcome::Failed;
}

// A close reads the lines that refresh the employees and picks the shift records to move on by their payroll,
// or by their employee's, and their state.
const QString lines = "SELECT EMPLEADO, F_NOVEDAD, CCOSTO, TURNO, HORARIO FROM PTLQ";
const QString shiftRecords = "SELECT CNSPTUD, TIPO_NOM, CLASE_NOM, HORA_ENTRADA, MANUAL FROM PTUD";
const QString employeeShiftRecords = "SELECT CNSPTUD, EMPLEADO, ESTADO, HORA_ENTRADA, MANUAL FROM PTUD";

// Stays below the query strings: objects at namespace scope in one file are initialised in order
// of definition, and these jobs copy the strings while being built.
const Registered registered{
    {.name = "schedules: from defaults",
     .prepare = onePayroll,
     .run = fromDefaults,
     .reads = {"SELECT PTH.EMPLEADO, PTH.HORARIO FROM PTH JOIN EMP ON EMP.EMPLEADO = PTH.EMPLEADO"}},
    {.name = "schedules: from programmes",
     .prepare = onePayroll,
     .run = fromProgrammes,
     .reads = {"SELECT * FROM EMP", "SELECT * FROM PTU", "SELECT TURNO FROM TUR", "SELECT HORARIO FROM HOR"}},
    {.name = "close: CIERRETIEMPOS",
     .prepare = liquidated,
     .run = cierreTiempos,
     .reads = {lines, shiftRecords}},
    {.name = "close: CIERRETIEMPTUD",
     .prepare = liquidated,
     .run = cierreTiempTud,
     .reads = {lines, employeeShiftRecords, "SELECT EMPLEADO, TIPO_NOM, CLASE_NOM FROM EMP"}},
};

}  // namespace
}  // namespace qarv::bench
