/*
 * Checks the canteen report, its request window and the two authorisation reports against one
 * small set of novelties whose totals can be worked out by hand. The fixture fills the tables and
 * the shared `ctx.glo` settings, and each test changes a few of those settings before it runs a
 * report. The reports are read back as printed lines, as an export file, or as text drawn from a
 * PDF after a command-line run. Because expected amounts are written out in the tests, a changed
 * fixture row usually means new totals in several of them.
 */
#include <QRegularExpression>

#include "authorization/novelty_reports.h"
#include "novelties/canteen_report.h"
#include "novelties/ui/canteen_report_window.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using testing::Contains;
using testing::Not;

// The canteen batch KS and the time batch TC of March. AL01 is a canteen concept, PA01 its payment, and the
// wildcard concept EXT waits for authorisation.
class NoveltyReports : public OnEachEngine {
protected:
    NoveltyReports() {
        insert<Emp>("EMPLEADO, APELLIDO, NOMBRE", {"123, Peña de la Santísima Trinidad y Zúñiga, Ana María",
                                                   "200, Díaz, Luis", "300, Oculto, Juan"});
        insert<Cpt>("CONCEPTO, DESCRIPCION", {"AL01, Almuerzo del comedor de la planta principal",
                                              "PA01, Pago", "EXT, Horas extra diurnas"});
        // EXT stands twice under AGCD, yet the expected totals count each novelty once. A report
        // that joined this table without removing duplicates would give 5.00 pending hours instead
        // of 2.50.
        insert<Cad>("AGRUPACION, CONCEPTO", {"KSIN, AL01", "AGCD, EXT", "AGCD, EXT"});
        // Each row decides a case. In KS, employee 300 and the novelty of 1 April must stay out of
        // the totals. In TC, the row with a blank REMISION is the pending one, the rows with
        // TC-2026-03-01 and NULL count as authorised, and the row of 4 hours appears in neither
        // report.
        insert<Nvn>(
            "TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, ENVIO, EMPLEADO, CONCEPTO, HORAS, VALOR, F_NOVEDAD, "
            "F_P_LIQ, REMISION, DPTO, UBICACION",
            {"01, PL, 2026, 03, 01, KS, 200, AL01, 0, 3.5, 2026-03-02, 2026-03-18, , D2, ",
             "01, PL, 2026, 03, 01, KS, 123, AL01, 0, 3.5, 2026-03-05, 2026-03-18, , D1, ",
             "01, PL, 2026, 03, 01, KS, 123, PA01, 0, 1234567.25, 2026-03-05, 2026-03-18, , D1, ",
             "01, PL, 2026, 03, 01, KS, 300, AL01, 0, 3.5, 2026-03-05, 2026-03-18, , D1, ",
             "01, PL, 2026, 03, 01, KS, 123, AL01, 0, 3.5, 2026-04-01, 2026-04-02, , D1, ",
             "01, PL, 2026, 03, 01, TC, 123, EXT, 2.5, 25000, 2026-03-03, 2026-03-18, , D1, Bodega",
             "01, PL, 2026, 03, 01, TC, 123, EXT, 1.25, 12500, 2026-03-04, 2026-03-18, TC-2026-03-01, D1, ",
             "01, PL, 2026, 03, 01, TC, 200, EXT, 4, 40000, 2026-03-04, 2026-03-18, xur_bentol , D2, ",
             "01, PL, 2026, 03, 01, TC, 200, EXT, 3, 30000, 2026-03-04, 2026-03-18, NULL, D2, "});
        // The Fsv entry names employee 300, whose 3.5 is missing from the expected canteen totals.
        // Dts gives a company to D2 but none to D1, which the company mode test relies on.
        add(Fsv{"ana", "E", "300"}, Dtr{"Departamento"},
            Dts{"Departamento", "D2", "Ventas", "Comercializadora del Sur", {}, "900.1"});
        ctx.glo.setPeriod({"01", "PL"});
        ctx.glo.f_i = day("2026-03-01");
        ctx.glo.f_f = day("2026-03-31");
        ctx.glo.envio = "KS";
        ctx.glo.agrupacion = "KSIN";
        ctx.glo.agrComodines = "AGCD";
        ctx.glo.empresa = "Qorvalix de Muestra";
    }

    // Runs the report with `pressOk` answering its window, and requires it to end as Done. The
    // exact comparisons below need `desktop.printed` to hold the latest report alone, not those
    // printed earlier in the same test.
    Lines printed(const std::function<Outcome()>& report) {
        drive([&] { EXPECT_EQ(report(), Outcome::Done); }, pressOk);
        return desktop.printed;
    }
    // Switches the world to run without a user and with a file as destination. Neither setting is
    // put back, so call this after the printed reports of a test.
    Lines file(const std::function<Outcome()>& report) {
        desktop.hasUser = false;
        ctx.vrt.destino = "archivo";
        report();
        return readLines(path("informe.ozt"));
    }
    double sum(const char* statement) { return ctx.db.number(db::Sql{statement}); }
};
QARV_ON_EACH_ENGINE(NoveltyReports);

// Keeps the matching lines in their printed order. The match is by substring, so "Total" also
// finds "Total General".
Lines having(const Lines& lines, const QString& text) {
    Lines found;
    for (const QString& line : lines)
        if (line.contains(text)) found += line;
    return found;
}

TEST_P(NoveltyReports, TheCanteenReportTotalsEachEmployeeAndTheWholeBatch) {
    ctx.glo.tipoNvn = "3";
    const Lines pages = printed([&] { return novelties::rptNvnCasino(ctx); });
    // Employee 123 has 3.50 + 1,234,567.25 = 1,234,570.75, and adding the 3.50 of employee 200
    // gives 1,234,574.25. Employee 123 comes first although the row of 200 was inserted earlier
    // and Díaz sorts before Peña.
    EXPECT_EQ(having(pages, "Total"),
              (Lines{"Total  Peña de la Santísima Trinidad y Zúñiga Ana María | 1,234,570.75",
                     "Total  Díaz Luis | 3.50", "Total General | 1,234,574.25"}));
    // The same total taken straight from the table, with the hidden employee and the April row
    // excluded by hand. No lower date is needed, since no KS row is earlier than March.
    EXPECT_EQ(
        sum("SELECT SUM(VALOR) FROM NVN WHERE ENVIO = 'KS' AND F_NOVEDAD <= '2026-03-31' AND EMPLEADO <> '300'"),
        1234574.25);
    // The printed description is cut to 35 characters, while the export file checked below carries
    // it whole. The date is F_NOVEDAD, not F_P_LIQ.
    EXPECT_THAT(pages,
                Contains("KS | 2026 03 01 | AL01 | Almuerzo del comedor de la planta p | 3.50 | 05.03.2026"));

    // Only the payments, and only the canteen concepts: the two make the whole.
    ctx.glo.tipoNvn = "1";
    EXPECT_EQ(having(printed([&] { return novelties::rptNvnCasino(ctx); }), "Total General"),
              Lines{"Total General | 1,234,567.25"});
    // Two canteen rows of 3.50 remain, one for each visible employee.
    ctx.glo.tipoNvn = "2";
    EXPECT_EQ(having(printed([&] { return novelties::rptNvnCasino(ctx); }), "Total General"),
              Lines{"Total General | 7.00"});

    ctx.glo.tipoNvn = "3";
    // The first line of the file is already a data row, with no heading before it, and amounts go
    // unformatted: 3.5 rather than 3.50.
    EXPECT_EQ(file([&] { return novelties::rptNvnCasino(ctx); }).front(),
              "KS,2026,03,01,,123,Peña de la Santísima Trinidad y Zúñiga Ana María,AL01,"
              "Almuerzo del comedor de la planta principal,0,0,3.5,05.03.2026,,,");
}

TEST_P(NoveltyReports, TheWindowAsksForTheDatesAndTheClassification) {
    // Without a start date the first click must be refused with a message instead of opening the
    // classification window.
    ctx.glo.f_i = {};
    drive([&] { novelties::winRptCasino(ctx, Request::None); },
          [&](Screen& window) {
              EXPECT_EQ(window.text("?GLO:TIPONVN"), "3 - Ambos");
              window.click("?Button7");
              EXPECT_EQ(desktop.captioned.back(), "Revise: Indique campos solicitados");
              window.type("?GLO:F_I", "01.03.2026");
              // The handler passed to `click` plays the window that the click opens. Cancelling
              // there must leave no classification behind in `qcl`, and the request window stays
              // open for another try.
              window.click("?Button7", [](Screen& classification) { classification.click("?Cancel"); });
              EXPECT_TRUE(ctx.glo.qcl.empty());
              // Two handlers for two windows in turn: the first accepts the classification, the
              // second answers the one that follows it.
              window.click(
                  "?Button7", [](Screen& classification) { classification.click("?OK"); }, pressOk);
              window.click("?Salir");
          });
    EXPECT_THAT(desktop.printed, Contains("Total General | 1,234,574.25"));
}

TEST_P(NoveltyReports, TheAuthorisationReportsSplitTheStampedFromThePendingWildcards) {
    const Lines authorised = printed([&] { return authorization::rptNvnAutoriza(ctx); });
    EXPECT_THAT(authorised, Contains("TC | 2026 03 01 | TC-2026-03-01 | EXT | Horas extra diurnas | 1.25 | "
                                     "12,500.00 | 18.03.2026"));
    // 1.25 + 3 = 4.25 hours and 12,500 + 30,000 = 42,500. The batch is TC although `glo.envio`
    // still says KS, so these reports do not limit themselves to that batch.
    EXPECT_THAT(having(authorised, "Total"), Contains("Total General | 4.25 | 42,500.00"));
    EXPECT_THAT(authorised, Not(Contains(Has("4.00"))));

    const Lines pending = printed([&] { return authorization::rptNvnPorAutorizar(ctx); });
    EXPECT_THAT(pending,
                Contains("TC | 2026 03 01 | EXT | Horas extra diurnas | 2.50 | 25,000.00 | 18.03.2026 | "
                         "Bodega | _______________________"));
    EXPECT_THAT(having(pending, "Total General"), Contains("Total General | 2.50 | 25,000.00"));

    // The classification filter narrows the report's own selection.
    ctx.glo.filtrado = "NVN.DPTO = 'D2'";
    // Of the two authorised rows, the filter leaves the one of D2, with 3 hours. The row of 4
    // hours is also in D2 and must still stay out, so the filter has to be added to the report's
    // own conditions, not replace them.
    const Lines filtered = printed([&] { return authorization::rptNvnAutoriza(ctx); });
    EXPECT_THAT(having(filtered, "Total"), Contains("Total General | 3.00 | 30,000.00"));
    EXPECT_THAT(filtered, Not(Contains(Has("TC-2026-03-01"))));
}

TEST_P(NoveltyReports, InCompanyModeEachPageCarriesItsCompany) {
    ctx.glo.trcIndiceCia = "Departamento";
    // The first run is there for its effect on the shared settings: after the second, `qcl` must
    // still hold a single entry for the department, not one per run.
    printed([&] { return authorization::rptNvnAutoriza(ctx); });
    const Lines pages = printed([&] { return authorization::rptNvnAutoriza(ctx); });
    // Ordered by the department's column, and the heading of the page is the department's company.
    EXPECT_EQ(having(pages, "Pagina"), (Lines{"Pagina 1 de 2", "Pagina 2 de 2"}));
    // The heading follows the page number, so two lines from "Pagina 2 de 2" show the company of
    // D2.
    EXPECT_EQ(pages.mid(pages.indexOf("Pagina 2 de 2"), 2),
              (Lines{"Pagina 2 de 2", "Comercializadora del Sur"}));
    // D1 has no company of its own, so the first page falls back to the general one.
    EXPECT_EQ(pages.at(1), "Qorvalix de Muestra");
    EXPECT_EQ(ctx.glo.qcl.size(), 1);
    EXPECT_EQ(ctx.glo.qcl.front().campo, "NVN.DPTO");
    // The company of D2 belongs to its page; the shared name and tax number must be unchanged once
    // the report ends.
    EXPECT_EQ(ctx.glo.empresa, "Qorvalix de Muestra");
    EXPECT_EQ(ctx.glo.nit, "");
}

// Without a display each report becomes a PDF on the square page of the novelty reports.
TEST_P(NoveltyReports, EachReportRunsFromTheCommandLine) {
    const QStringList period{"--set", "GLO:TIPO_NOM=01",      "--set", "GLO:CLASE_NOM=PL",
                             "--set", "GLO:F_I=2026-03-01",   "--set", "GLO:F_F=2026-03-31",
                             "--set", "GLO:AGRCOMODINES=AGCD"};
    // The report adds ".pdf" to the given VRT:TMPFILE, and using the report's name as path keeps
    // the outputs apart. 792 points at 72 to the inch make a page side of 11 inches.
    const auto run = [&](const QString& name, const QStringList& settings) {
        const Finished done =
            call(QStringList{name} + period + settings + QStringList{"--set", "VRT:TMPFILE=" + path(name)});
        EXPECT_EQ(done.status, 0) << done.err.toStdString();
        EXPECT_THAT(runProgram("pdfinfo", {path(name + ".pdf")}).out, Has("792 x 792 pts"));
        return runProgram("pdftotext", {path(name + ".pdf"), "-"}).out;
    };
    const QString canteen = run(
        "RPTNVNCASINO", {"--set", "GLO:ENVIO=KS", "--set", "GLO:TIPONVN=1", "--set", "GLO:AGRUPACION=KSIN"});
    EXPECT_THAT(canteen, testing::AllOf(Has("Novedades de Casino"), Has("Apellidos"), Has("Fecha de"),
                                        Has("1,234,567.25")));
    // The hours left out, looked for as an amount: the printing time may hold the same digits.
    EXPECT_FALSE(canteen.contains(QRegularExpression("(^|[^0-9.])3[.]50($|[^0-9.])")))
        << canteen.toStdString();
    // 40,000.00 is the value of the authorisation row that belongs to neither report.
    EXPECT_THAT(run("RPTNVNAUTORIZA", {}),
                testing::AllOf(Has("TC-2026-03-01"), Has("42,500.00"), Not(Has("40,000.00"))));
    EXPECT_THAT(run("RPTNVNPORAUTORIZAR", {}),
                testing::AllOf(Has("Horas extra diurnas"), Has("_______________________"), Has("25,000.00"),
                               Not(Has("12,500.00"))));
}

}  // namespace
}  // namespace qarv::test
