/*
 * Runs the columnar hours report over a small payroll and compares what it prints, writes to a
 * file or refuses with results worked out by hand. The fixture's constructor loads employees,
 * groupings, liquidated hours and shift records, names the columns in the configuration and sets
 * the payroll and dates in ctx; a test then changes some of this and calls rptPtlqPorAutorizar.
 * With a simulated user the pages land in desktop.printed; with desktop.hasUser off, results are
 * read from a file, the clipboard or the captioned messages. One test also goes through the
 * command line and reads the PDF.
 */
#include "authorization/columnar_report.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using testing::Contains;
using testing::Not;

// Ordinary hours feed the first column, extra hours the second and half of them the third, which also loses
// the night hours.
class ColumnarReport : public OnEachEngine {
protected:
    ColumnarReport() {
        // E1 and E2 alone belong in a report on payroll 01 PL: E3 carries the retired state R, E4
        // is hidden from the user ana by the Fsv row below, and E5 is in payroll 02 AD.
        insert<Emp>("EMPLEADO, APELLIDO, NOMBRE, TIPO_NOM, CLASE_NOM, ESTADO, SUC_CIA",
                    {"E2, Zapata, Ana, 01, PL, , S1", "E1, Abril de los Santos Inocentes, Luis, 01, PL, , S1",
                     "E3, Retirado, Juan, 01, PL, R, ", "E4, Oculto, Pedro, 01, PL, , ",
                     "E5, Otra, Rosa, 02, AD, , "});
        add(Tnm{"01", "Quincenal de planta"}, Fsv{"ana", "E", "E4"});
        // For E1's 2 extra and 2 night hours the third column gives -1: half of the 2 extra hours
        // is added and the 2 night hours are taken away. OTR is in no grouping, so its 5 hours
        // must reach neither a column nor the total.
        insert<Cad>("AGRUPACION, CONCEPTO, OPERACION, PORCENTAJE",
                    {"GORD, ORD, +, 0", "GEXT, EXT, +, 0", "GMIT, EXT, +, 50", "GMIT, NOC, , 0"});
        insert<Ptlq>(
            "TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, EMPLEADO, F_NOVEDAD, CONCEPTO, HORAS, HORAS_AUT",
            {"01, PL, 2026, 03, 01, E1, 2026-03-02, ORD, 8, 0",
             "01, PL, 2026, 03, 01, E1, 2026-03-02, EXT, 1.5, 0",
             "01, PL, 2026, 03, 01, E1, 2026-03-02, EXT, 0.5, 0",
             "01, PL, 2026, 03, 01, E1, 2026-03-02, NOC, 2, 0",
             "01, PL, 2026, 03, 01, E1, 2026-03-02, OTR, 5, 0",
             // Authorised: its period counts HORAS_AUT.
             "01, PL, 2026, 03, 01, E2, 2026-03-03, ORD, 8, 7.25",
             // The morning of a night shift that entered on the last day of the period before.
             "01, PL, 2026, 02, 02, E2, 2026-03-02, ORD, 6, 0"});
        // Two shifts on one day must share one line of the report: the first gives the branch and
        // the entry, the second the exit and the remark.
        insert<Ptud>(
            "TIPO_NOM, CLASE_NOM, FCH_PRG, EMPLEADO, SUC_CIA, HORA_ENTRADA, HORA_SALIDA, OBSERVACIONES",
            {"01, PL, 2026-03-02, E1, Norte, 2026-03-02 06:00, 2026-03-02 10:00, primera",
             "01, PL, 2026-03-02, E1, Sur, 2026-03-02 11:00, 2026-03-02 18:30, segunda"});
        configure("Qarv:ColumnasHoras", "Ord=GORD, Ext=GEXT, Mit=GMIT");
        // The year, month and period stay unset. The dates below choose the hours, which is how
        // E2's row of period 02 still enters the report.
        ctx.glo.setPeriod({"01", "PL"});
        ctx.glo.f_i = day("2026-03-02");
        ctx.glo.f_f = day("2026-03-03");
    }
    double sum(const char* statement) { return ctx.db.number(db::Sql{statement}); }
};
QARV_ON_EACH_ENGINE(ColumnarReport);

TEST_P(ColumnarReport, SpreadsEachDaysHoursOverTheColumns) {
    drive([&] { EXPECT_EQ(authorization::rptPtlqPorAutorizar(ctx), Outcome::Done); }, pressOk);
    const Lines& pages = desktop.printed;
    // By surname: E1 before E2; the retired, the hidden and the other payroll are absent.
    EXPECT_THAT(pages, Contains("Ord | Ext | Mit"));
    EXPECT_THAT(pages,
                Contains("C.C: E1 | Nombre: Abril de los Santos Inocentes Luis | Tipo: Quincenal de planta | "
                         "Fecha: 02.03.2026 a 03.03.2026"));
    // The total is 8.00 + 2.00 - 1.00 = 9.00, and the pause from 10:00 to 11:00 between the two
    // shifts does not show.
    EXPECT_THAT(pages, Contains("Lun-2 | Norte | 06:00 | 18:30 | 8.00 | 2.00 | -1.00 | 9.00 | segunda"));
    EXPECT_THAT(pages, Contains("Mar-3"));
    // E2 has 8 hours liquidated and 7.25 authorised on the 3rd, and the authorised figure is
    // printed. The row of the 2nd has 0 authorised and keeps its 6 liquidated hours.
    EXPECT_THAT(pages, Contains("Mar-3 | 7.25 | 7.25"));
    EXPECT_THAT(pages, Contains("Lun-2 | 6.00 | 6.00"));
    EXPECT_THAT(pages, Not(Contains(Has("Retirado"))));
    EXPECT_THAT(pages, Not(Contains(Has("Oculto"))));
    // The columns hold what the groupings take of the liquidated hours.
    EXPECT_EQ(sum("SELECT SUM(HORAS) FROM PTLQ WHERE EMPLEADO = 'E1' AND CONCEPTO IN ('ORD', 'EXT')"), 10);

    desktop.hasUser = false;
    ctx.vrt.destino = "archivo";
    authorization::rptPtlqPorAutorizar(ctx);
    const Lines file = readLines(path("informe.ozt"));
    // Two employees by two days: a day without hours still gets its line. The test must stop here
    // on another size, since the next checks index into the file.
    ASSERT_EQ(file.size(), 4);
    // Ten column slots are written although three are configured, then the total and the remark.
    // Hours are padded with zeros to 15 characters, the minus sign included.
    EXPECT_EQ(file[0], "Lun-2,Norte," + QString::number(Time::of(6, 0).number()) + "," +
                           QString::number(Time::of(18, 30).number()) +
                           ",000000000008.00,000000000002.00,-00000000001.00,000000000000.00,000000000000.00,"
                           "000000000000.00,000000000000.00,000000000000.00,000000000000.00,000000000000.00,"
                           "000000000009.00,segunda,");
    EXPECT_EQ(file[1],
              "Mar-3,,0,0,000000000000.00,000000000000.00,000000000000.00,000000000000.00,"
              "000000000000.00,000000000000.00,000000000000.00,000000000000.00,000000000000.00,"
              "000000000000.00,000000000000.00,,");
}

// Upright unless the user asks for landscape, and each employee under its own branch.
TEST_P(ColumnarReport, RunsFromTheCommandLineOnAnUprightPage) {
    add(Dtr{"Sucursal"}, Dts{"Sucursal", "S1", "Sucursal del Norte"});
    const Finished done = call({"RPTPTLQPORAUTORIZAR", "--set", "GLO:TIPO_NOM=01", "--set",
                                "GLO:CLASE_NOM=PL", "--set", "GLO:F_I=2026-03-02", "--set",
                                "GLO:F_F=2026-03-03", "--set", "VRT:TMPFILE=" + path("columnas")});
    ASSERT_EQ(done.status, 0) << done.err.toStdString();
    // 612 points wide by 792 high is an upright Letter page.
    EXPECT_THAT(runProgram("pdfinfo", {path("columnas.pdf")}).out, Has("612 x 792 pts"));
    const QString text = runProgram("pdftotext", {path("columnas.pdf"), "-"}).out;
    // E1 and E2 both belong to S1, so the branch name appears once for each of them.
    EXPECT_EQ(text.count("Sucursal del Norte"), 2);
    EXPECT_THAT(text, testing::AllOf(Has("segunda"), Has("Zapata Ana")));

    drive([&] { EXPECT_EQ(authorization::rptPtlqPorAutorizar(ctx), Outcome::Done); }, pressOk);
    EXPECT_EQ(ctx.glo.rpmto, "S1");
    EXPECT_EQ(ctx.glo.descpmto, "Sucursal del Norte");
}

// The classification filter narrows the payroll's employees, and an empty run shows the statement it sent.
TEST_P(ColumnarReport, TakesOnlyTheEmployeesOfTheFilter) {
    // The range also covers the retired E3, who must still be left out: the filter adds to the
    // report's own conditions and does not replace them.
    ctx.glo.filtrado = "EMP.EMPLEADO >= 'E2' AND EMP.EMPLEADO <= 'E3'";
    drive([&] { EXPECT_EQ(authorization::rptPtlqPorAutorizar(ctx), Outcome::Done); }, pressOk);
    EXPECT_THAT(desktop.printed, Contains(Has("Zapata Ana")));
    EXPECT_THAT(desktop.printed, Not(Contains(Has("Abril"))));
    EXPECT_THAT(desktop.printed, Not(Contains(Has("Retirado"))));

    desktop.hasUser = false;
    ctx.glo.filtrado = "EMP.EMPLEADO = 'E9'";
    EXPECT_EQ(authorization::rptPtlqPorAutorizar(ctx), Outcome::Failed);
    EXPECT_THAT(desktop.clipboard.toStdString(),
                testing::AllOf(testing::StartsWith("SELECT "),
                               testing::HasSubstr("<> 'R') AND (EMP.EMPLEADO = 'E9')"),
                               testing::EndsWith(" ORDER BY EMP.APELLIDO, EMP.EMPLEADO")));
    EXPECT_EQ(desktop.captioned.back(), "Atencion: No hay registro para procesa " + desktop.clipboard);
}

TEST_P(ColumnarReport, SaysWhatIsMissingRatherThanPrintingZeros) {
    desktop.hasUser = false;
    configure("Qarv:ColumnasHoras", "");
    EXPECT_EQ(authorization::rptPtlqPorAutorizar(ctx), Outcome::Failed);
    EXPECT_EQ(desktop.captioned.back(), "Atencion: No hay columnas definidas en Qarv:ColumnasHoras");

    // A column is defined again, so that this second refusal comes from a payroll without
    // employees and not from the missing columns.
    configure("Qarv:ColumnasHoras", "Ord=GORD");
    ctx.glo.setPeriod({"09", "XX"});
    EXPECT_EQ(authorization::rptPtlqPorAutorizar(ctx), Outcome::Failed);
    EXPECT_THAT(desktop.captioned, Contains(Has("Atencion: No hay registro para procesa SELECT")));
}

// The payroll is read a block of employees at a time: each keeps its own hours, in the order of the names,
// whichever block it falls in.
TEST_P(ColumnarReport, EachEmployeeKeepsItsHoursAcrossTheBlocksItIsReadIn) {
    constexpr int many = 1200;
    Lines employees, lines;
    for (int i = 1; i <= many; ++i) {
        const QString code = QString{"B%1"}.arg(i, 4, 10, QChar{u'0'});
        // The names sort against the codes.
        employees += code + ", Z" + QString::number(5000 - i) + ", X, 01, PL, , ";
        // The hours equal the employee's number, so a line's hours tell whose line it is. B0001 is
        // named Z4999 and B1200 is Z3800, which puts B1200 first by name.
        lines += "01, PL, 2026, 03, 01, " + code + ", 2026-03-02, ORD, " + QString::number(i) + ", 0";
    }
    insert<Emp>("EMPLEADO, APELLIDO, NOMBRE, TIPO_NOM, CLASE_NOM, ESTADO, SUC_CIA", employees);
    insert<Ptlq>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, EMPLEADO, F_NOVEDAD, CONCEPTO, HORAS, HORAS_AUT",
                 lines);
    // With a single day in the range each employee gives one line, so the line's position is the
    // employee's position.
    ctx.glo.f_f = day("2026-03-02");
    desktop.hasUser = false;
    ctx.vrt.destino = "archivo";
    ASSERT_EQ(authorization::rptPtlqPorAutorizar(ctx), Outcome::Done);

    const Lines file = readLines(path("informe.ozt"));
    ASSERT_EQ(file.size(), many + 2);
    EXPECT_THAT(file.front(), Has(",000000000008.00,"));
    Lines misplaced;
    for (int line = 1; line <= many; ++line)
        if (file[line].section(u',', 4, 4) != QString::asprintf("%015.2f", double(many + 1 - line)))
            misplaced += file[line];
    EXPECT_THAT(misplaced, testing::IsEmpty());
    EXPECT_THAT(file.back(), Has(",000000000006.00,"));
}

}  // namespace
}  // namespace qarv::test
