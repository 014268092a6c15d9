/*
 * Sets up and runs two jobs, one that imports a file of canteen lines and one that prints a report
 * of hours. Each pairs a preparing function, which leaves its rows or its file behind, with a
 * running function that sets the context's globals and calls the product. The two halves share
 * nothing but the database and the scene's folder, and firstHalf gives both jobs their dates.
 */
#include "authorization/columnar_report.h"
#include "job.h"
#include "novelties/canteen_import.h"
#include "platform/desktop/files.h"

namespace qarv::bench {
namespace {

constexpr int canteenLines = 100'000;
const DateRange firstHalf{Date::of(2026, 3, 1), Date::of(2026, 3, 15)};

// A hundred thousand lunches, spread over every employee of the plant's payroll and the first half of March.
void addCanteenFile(Scene& scene) {
    scene.ctx.db.execute("UPDATE EMP SET TIPO_NOM = '01', CLASE_NOM = 'PL', ESTADO = ''");
    const auto employees = db::Select<Emp>{scene.ctx.db}.only("EMPLEADO").all();
    QByteArray lines;
    for (int line = 0; line < canteenLines; ++line) {
        const Emp& emp = employees[line % employees.size()];
        const Date day = firstHalf.from + line / std::ssize(employees) % firstHalf.days();
        lines += (emp.empleado.rightJustified(10, u'0') + "K001" + yyyymmdd(day) + "\r\n").toUtf8();
    }
    OutputFile file{scene.folder + "/casino-bench.txt"};
    file.write(lines);
    file.commit();
}

Outcome importCanteen(Scene& scene) {
    Context& ctx = scene.ctx;
    ctx.glo.envio = "KS";
    ctx.glo.agrupacion = "KSIN";
    // The CASINO row has to be in the database, because the fetched policy is dereferenced at
    // once. The path must stay the one that addCanteenFile writes.
    novelties::CanteenImport import{.range = firstHalf,
                                    .policy = *db::fetch<Plt>(ctx.db, "CASINO"),
                                    .path = scene.folder + "/casino-bench.txt"};
    import.periods = novelties::cargaPeriodos(ctx, import.range, false);
    return novelties::importaArchivo(ctx, import);
}

// Three concepts on each of fifteen days, for everybody.
void addLiquidation(Scene& scene) {
    db::Transaction tx{scene.ctx.db};
    // The old lines go first, so that the report's size depends on the payroll alone: 45 lines a
    // head, or 45,000 for 1,000 employees.
    tx.db().execute("DELETE FROM PTLQ");
    tx.db().execute("UPDATE EMP SET TIPO_NOM = '01', CLASE_NOM = 'PL', ESTADO = ''");
    for (const Emp& emp : db::Select<Emp>{tx.db()}.all())
        for (Date date = firstHalf.from; date <= firstHalf.to; ++date)
            for (const auto& [concepto, hours] : {std::pair{"001", 8.0}, {"030", 1.5}, {"031", 0.5}}) {
                Ptlq line{{"01", "PL", "2026", "03", "01"}, emp.org(), 0, emp.empleado, concepto};
                line.f_novedad = startOf(date);
                line.horas = hours;
                tx.add(line);
            }
    tx.commit();
}

Outcome printColumns(Scene& scene) {
    scene.ctx.glo.setPeriod({"01", "PL"});
    scene.ctx.glo.f_i = firstHalf.from;
    scene.ctx.glo.f_f = firstHalf.to;
    return authorization::rptPtlqPorAutorizar(scene.ctx);
}

const Registered registered{
    {.name = "canteen: import 100,000 lines",
     .prepare = addCanteenFile,
     .run = importCanteen,
     .reads = {"SELECT * FROM EMP", "SELECT * FROM CAD", "SELECT * FROM NOM", "SELECT * FROM TNM",
               "SELECT * FROM HSL", "SELECT * FROM CVR", "SELECT * FROM ASE", "SELECT * FROM CPR",
               "SELECT * FROM PLX", "SELECT * FROM TEV"}},
    {.name = "report: columnar hours to PDF", .prepare = addLiquidation, .run = printColumns},
};

}  // namespace
}  // namespace qarv::bench
