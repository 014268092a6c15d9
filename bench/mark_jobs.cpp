/*
 * Sets up two benchmark jobs over the marks of one fortnight, each with a preparation that builds
 * the input and a run that consumes it. The first writes a text file in the scene's folder and
 * loads it; the second refills PTUX and generates shift records from its rows. Both inputs hold
 * one entry and one exit per employee and day, so their sizes match. A run relies on its
 * preparation having come first, since the two share just a path or a table.
 */
#include "job.h"
#include "marks/mark_loader.h"
#include "platform/desktop/files.h"
#include "shiftgen/captured_generation.h"

namespace qarv::bench {
namespace {

// Both ends count in the loops below: 16 to 30 March is fifteen days, and two marks a day make the
// thirty.
const DateRange fortnight{Date::of(2026, 3, 16), Date::of(2026, 3, 30)};

QString markFile(const Scene& scene) {
    return scene.folder + "/marcas-fijas.txt";
}

// Every employee enters at six and leaves at two, each day of the fortnight: thirty marks apiece.
void writeMarkFile(Scene& scene) {
    // Adjacent literals join, so the inner list has two marks, "060001" and "140002". The employee
    // is padded to ten characters, which keeps lines equally long for codes up to that length.
    OutputFile file{markFile(scene)};
    for (const Emp& emp : db::Select<Emp>{scene.ctx.db}.only("EMPLEADO").orderBy("EMPLEADO").all())
        for (Date date = fortnight.from; date <= fortnight.to; ++date)
            for (const char* mark : {"0600"
                                     "01",
                                     "1400"
                                     "02"})
                file.write(QString{"REL%1%2MA%3FIN\r\n"}
                               .arg(yyyymmdd(date), mark, QString{emp.empleado}.leftJustified(10))
                               .toLatin1());
    file.commit();
}

// Empties PTUX first, so that the table ends with exactly thirty rows per employee however often
// this runs.
void addCapturedMarks(Scene& scene) {
    db::Transaction tx{scene.ctx.db};
    tx.db().execute("DELETE FROM PTUX");
    for (const Emp& emp : db::Select<Emp>{tx.db()}.only("EMPLEADO").all())
        for (Date date = fortnight.from; date <= fortnight.to; ++date)
            for (const auto& [hour, type] : {std::pair{6, "E"}, {14, "S"}})
                tx.add(Ptux{.empleado = emp.empleado,
                            .fch_prg = {date, Time::of(hour, 0)},
                            .tipo_mov = type,
                            .usuario = "bench",
                            .tipo_reg = "MARCACION"});
    tx.commit();
}

Outcome load(Scene& scene) {
    scene.ctx.glo.setPeriod({"01", "PL", "2026", "03", "02"});
    scene.ctx.glo.input = markFile(scene);
    return marks::srcImpPtuxPlano(scene.ctx, {fortnight, false, {}, {}, true});
}

Outcome generate(Scene& scene) {
    return shiftgen::srcImpPtudPtux(
        scene.ctx, {fortnight, false, {}, {}, shiftgen::periodReplacement(scene.ctx, fortnight, false)});
}

// The dates in the reads are literals, two days before the fortnight starts, and do not follow a
// change to it.
const Registered registered{
    {.name = "marks: load a fixed file",
     .prepare = writeMarkFile,
     .run = load,
     .reads = {"SELECT * FROM EMP"}},
    {.name = "marks: shift records from captured marks",
     .prepare = addCapturedMarks,
     .run = generate,
     .reads = {"SELECT * FROM PTUX", "SELECT * FROM EMP", "SELECT * FROM PTUD WHERE FCH_PRG >= '2026-03-14'",
               "SELECT * FROM PTHF WHERE FCH_PRG >= '2026-03-14'"}},
};

}  // namespace
}  // namespace qarv::bench
