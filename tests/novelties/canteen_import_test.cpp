/*
 * Checks the canteen import from a fixed-width text file to its novelties, control rows and trace,
 * first by direct calls and then through its window. The fixture builds the payrolls, the concepts
 * and the policy KSN, which says where each field sits in a line; one helper fills the run and the
 * globals and starts the import, and small readers fetch what it left. The run object lives as
 * long as one test, so a setting made on it carries over to later imports. A last test uses the
 * sample data and compares the printed total with the table.
 */
#include <QFile>

#include "novelties/canteen_import.h"
#include "novelties/canteen_report.h"
#include "novelties/ui/canteen_window.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using testing::Contains;

// Two payrolls with their March periods. The canteen grouping KSIN holds the lunch AL01 and the snack ME01,
// whose payment concept is PA01; the snack is not paid, and the lunch is not paid to members of the union.
class CanteenImport : public OnEachEngine {
protected:
    CanteenImport() {
        // With 8 hours and 30 days, a salary of 480,000 gives employee 123 an hour of 480,000 /
        // 240 = 2,000. Payroll 02 has 0 hours a day, so employee 200 is expected with a SALMES of
        // 0 and not with a division by zero.
        add(Nom{"01", "PL", "Planta"}, Nom{"02", "AD", "Administrativa"}, Tnm{"01", "Quincenal", 8, 30, 1},
            Tnm{"02", "Mensual", 0, 30, 1}, Env{"KS", "Casino"}, Agc{"KSIN", "Casino"});
        // The shift dates choose the period of a consumption, while F_FIN becomes its F_P_LIQ: the
        // snack of 2026-03-15 still falls in period 01 and is dated 2026-03-18.
        insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, FCH_INI_TUR, FCH_FIN_TUR, F_FIN, ESTADO",
                    {"01, PL, 2026, 03, 01, 2026-03-01, 2026-03-15, 2026-03-18, ",
                     "01, PL, 2026, 03, 02, 2026-03-16, 2026-03-31, 2026-04-02, ",
                     "01, PL, 2026, 02, 02, 2026-02-16, 2026-02-28, 2026-02-28, 1",
                     "02, AD, 2026, 03, 01, 2026-03-01, 2026-03-31, 2026-03-31, "});
        insert<Emp>(
            "EMPLEADO, APELLIDO, TIPO_NOM, CLASE_NOM, CCOSTO, DPTO",
            {"123, Peña, 01, PL, C1, D1", "200, Díaz, 02, AD, C2, D2", "300, Sin Salario, 01, PL, , "});
        insert<Hsl>("EMPLEADO, F_AUMENTO, SALARIO", {"123, 2026-01-01, 480000", "200, 2026-01-01, 900000"});
        insert<Cad>("AGRUPACION, CONCEPTO, OPERACION", {"KSIN, AL01, +", "KSIN, ME01, +"});
        // The cost 350 is expected as a value of 3.5, and abc, which is no number, as 1. The
        // lower-case s has to count as a yes, or employee 200 would get a payment row.
        add(Cvr{"AL01", "Ksn:CostoUnit", "350"}, Cvr{"AL01", "Ksn:CptPago", "PA01"},
            Cvr{"AL01", "Ksn:MnjAsociacion", "s"}, Cvr{"AL01", "Ksn:Asociacion", "SIN"},
            Cvr{"AL01", "Ksn:CptAsociacion", "CS01"}, Cvr{"ME01", "Ksn:Npag", "S"},
            Cvr{"ME01", "Ksn:CostoUnit", "abc"});
        add(Ase{"200", "SIN", "CS01"});
        add(Plt{"KSN", "Casino del comedor", {}, "NVN", {}, {}, "Importacion"});
        // Employee, concept, date as day, month and year, and a cost centre that a blank leaves to the
        // employee.
        insert<Plx>("POLITICA, CNS, NOM_CAMPO, DESCRIPCION, CAMPO_REL, POS_I, LONGITUD",
                    {"KSN, 1, Empleado, %T%, empleado, 1, 6", "KSN, 2, Concepto, , Concepto, 7, 4",
                     "KSN, 3, Fecha, DDMMAAAA, F_NOVEDAD, 11, 8", "KSN, 4, Ccosto, , ccosto, 19, 4"});
        configure("Qarv:EnvioKsino", "KS");
    }

    // Each call writes the same name, so a new file replaces the one before it.
    QString file(const QByteArray& lines) { return writeText("casino.txt", lines); }

    // The periods are loaded again for each range, so a test may import several times. With borra
    // the batch is replaced, without it the rows are added. Policy KSN must exist, as the fetched
    // value is dereferenced at once.
    Outcome import(const QString& path, DateRange range, bool borra = true) {
        run_.range = range;
        run_.periods = novelties::cargaPeriodos(ctx, range, false);
        run_.policy = *db::fetch<Plt>(ctx.db, "KSN");
        run_.path = path;
        run_.borra = borra;
        ctx.glo.envio = "KS";
        ctx.glo.agrupacion = "KSIN";
        return novelties::importaArchivo(ctx, run_);
    }

    Lines novelties() {
        return rows<Nvn>(
            "NUMERO, EMPLEADO, CONCEPTO, VALOR, MES, PERIODO, F_P_LIQ, F_NOVEDAD, CCOSTO, DPTO, SALMES",
            "EMPLEADO, NUMERO");
    }
    Lines batches() { return rows<Tev>("TIPO_NOM, MES, PERIODO, ENVIO, NUMERO, HORAS, VALORES, ESTADO"); }
    Lines findings() { return traceLines().mid(4); }
    double sum(const char* statement) { return ctx.db.number(db::Sql{statement}); }

    novelties::CanteenImport run_;
};
QARV_ON_EACH_ENGINE(CanteenImport);

// The second line reads as employee 123, AL01, 20 March 2026 and cost centre XC. The dates run 5,
// 20, 31 and 15, so the numbers of the novelties show that lines are taken by date and not as they
// stand.
const QByteArray twoPeriods =
    "000123AL0105032026    \n"
    "000123AL0120032026XC  \n"
    "000200AL0131032026    \n"
    "000123ME0115032026    \n";

TEST_P(CanteenImport, ConsumptionsBecomeNoveltiesWithTheirPaymentsAndBatchRows) {
    const QString path = file(twoPeriods);
    // Read access has to be enough: an import that sorted its input in place would have to write
    // to this file.
    QFile::setPermissions(path, QFileDevice::ReadOwner);

    expectAllOrNothing([&] { return import(path, {day("2026-03-01"), day("2026-03-31")}); });

    // The lunch of the union member and the snack have no payment row; 3.5 of AL01 and 1.0 of ME01.
    EXPECT_EQ(novelties(), (Lines{"0, 123, AL01, 3.5, 03, 01, 2026-03-18, 2026-03-05, C1, D1, 2000",
                                  "1, 123, PA01, 3.5, 03, 01, 2026-03-18, 2026-03-05, C1, D1, 2000",
                                  "2, 123, ME01, 1, 03, 01, 2026-03-18, 2026-03-15, C1, D1, 2000",
                                  "3, 123, AL01, 3.5, 03, 02, 2026-04-02, 2026-03-20, XC, D1, 2000",
                                  "4, 123, PA01, 3.5, 03, 02, 2026-04-02, 2026-03-20, XC, D1, 2000",
                                  "5, 200, AL01, 3.5, 03, 01, 2026-03-31, 2026-03-31, C2, D2, 0"}));
    // Period 01 of PL holds 3.5 + 3.5 + 1 = 8 in three novelties, period 02 holds 7 in two, and AD
    // a single 3.5.
    EXPECT_EQ(batches(), (Lines{"01, 03, 01, KS, 3, 0, 8, 1", "01, 03, 02, KS, 2, 0, 7, 1",
                                "02, 03, 01, KS, 1, 0, 3.5, 1"}));
    // The control rows agree with the novelties.
    EXPECT_EQ(sum("SELECT SUM(VALOR) FROM NVN"), 18.5);
    EXPECT_EQ(sum("SELECT SUM(VALORES) FROM TEV"), 18.5);
    EXPECT_THAT(desktop.captioned, Contains(" Verifique: Importacion realizada SATISFACTORIAMENTE" + path));
    // Both lines explain a payment that was left out; unlike the findings of a bad line, they do
    // not stop the import.
    EXPECT_EQ(findings(),
              (Lines{" Concepto ME01 no Liquidado  por Ksn:Npag S",
                     " Para el empleado 200 Concepto AL01 Tiene Ksn:Asociacion SIN Ksn:CptAsociacion "
                     "CS01 No se liquida "}));
    EXPECT_EQ(traceLines().mid(2, 2), (Lines{"        Politica KSN Casino del comedor",
                                             "        Del  20260301 Al 20260331 LOC:DEBUG 0"}));

    // Again, replacing the batch: the numbers go on, and the batch is there once.
    import(path, {day("2026-03-01"), day("2026-03-31")});
    // The first batch had the numbers 0 to 5, so six rows starting at 6 mean that the old rows are
    // gone and their numbers are not given out again.
    EXPECT_EQ(sum("SELECT MIN(NUMERO) FROM NVN"), 6);
    EXPECT_EQ(sum("SELECT COUNT(*) FROM NVN"), 6);
    EXPECT_EQ(batches().size(), 3);

    // Added to it, the control rows gain the new totals; and the header gives the debug level as it was
    // typed.
    run_.debug = 5;
    import(file("000123AL0106032026    \n"), {day("2026-03-01"), day("2026-03-31")}, false);
    // One lunch adds a consumption and its payment, 6 + 2 = 8 rows. It falls in period 01 of PL,
    // whose batch row grows to 3 + 2 = 5 novelties and 8 + 7 = 15.
    EXPECT_EQ(sum("SELECT COUNT(*) FROM NVN"), 8);
    EXPECT_EQ(batches().front(), "01, 03, 01, KS, 5, 0, 15, 1");
    EXPECT_EQ(traceLines().at(3), "        Del  20260301 Al 20260331 LOC:DEBUG 5");
}

TEST_P(CanteenImport, OneFailedLineRefusesTheFileAndKeepsTheEarlierBatch) {
    import(file("000123AL0105032026    \n"), {day("2026-03-01"), day("2026-03-31")});
    const Lines before = snapshot();

    // Each line fails for its own reason: an unknown employee, a concept outside KSIN, month 13,
    // an employee without a salary, and a date past the range. The checks go on after a failure,
    // so employee 999, who has no payroll either, gives six findings.
    const QString path = file(
        "000999AL0105032026    \n"
        "000123XX0105032026    \n"
        "000123AL0131132026    \n"
        "000300AL0110032026    \n"
        "000123AL0110042026    \n");
    EXPECT_EQ(import(path, {day("2026-03-01"), day("2026-03-31")}), Outcome::Failed);

    // borra was true, so an import that deleted the old batch before it had checked the lines
    // would show here.
    EXPECT_EQ(snapshot(), before);
    EXPECT_THAT(desktop.captioned, Contains("ATENCION:  Archivo de Importacion glo:arhimp " + path +
                                            " Con errores Importacion No realizada"));
    // The file is sorted by date first; an impossible date is no date at all.
    EXPECT_EQ(
        findings(),
        (Lines{" Para el Empleado 123 la fecha  No esta en el rango  del 01.03.2026 al 31.03.2026 "
               "QNVN:F_NOVEDAD  Qnvn:F_P_LIQ ",
               " Para Empleado 123 Nomina 01PL Periodo no encontrado Para la fecha ",
               " Para Empleado 123 Nomina 01PL Periodo no encontrado ", " EMPLEADO 999 No encontrado",
               " Para Empleado 999 NOMINA  NO ENCONTRADA ",
               " Para Empleado 999 TIPO DE NOMINA  NO ENCONTRADA ", " Para Empleado 999 sin salario definido",
               " Para Empleado 999 Nomina  Periodo no encontrado Para la fecha 05.03.2026",
               " Para Empleado 999 Nomina  Periodo no encontrado ",
               " Para el EMPLEADO 123 Concepto XX01 No encontrado en la agrupacion KSIN",
               " Para Empleado 300 sin salario definido",
               " Para el Empleado 123 la fecha 10.04.2026 No esta en el rango  del 01.03.2026 al 31.03.2026 "
               "QNVN:F_NOVEDAD 10.04.2026 Qnvn:F_P_LIQ ",
               " Para Empleado 123 Nomina 01PL Periodo no encontrado Para la fecha 10.04.2026",
               " Para Empleado 123 Nomina 01PL Periodo no encontrado ",
               " Archivo de Importacion glo:arhimp " + path + " Con errores Importacion No realizada"}));
}

TEST_P(CanteenImport, TheWindowChecksItsFieldsAndImports) {
    const QString path = file(twoPeriods);
    drive([&] { novelties::winImpCasino(ctx, Request::None); },
          [&](Screen& window) {
              EXPECT_EQ(window.title(), "Importacion de Novedades de Casino 26/04/2011");
              EXPECT_EQ(window.text("?GLO:BORRA"), "Si");
              // The dates have not been typed yet either, so the focus goes to the start date and
              // not to the field emptied here.
              window.type("?GLO:ARHIMP", "");
              window.click("?Button4");
              EXPECT_EQ(desktop.captioned.back(), "Atencion: Diligencie Campos de Pantalla");
              EXPECT_EQ(window.focused(), "?LOC:CPRDESDE");

              window.type("?LOC:CPRDESDE", "01.03.2026");
              window.type("?LOC:CPRHASTA", "31.03.2026");
              window.type("?LOC:POLITICA", "KSN");
              window.type("?GLO:ARHIMP", path);
              window.click("?Button4");
              EXPECT_EQ(desktop.captioned.back(),
                        " Verifique: Importacion realizada SATISFACTORIAMENTE" + path);
              EXPECT_TRUE(window.isOpen());

              // This empties the file at the same path, which is why the message can still be
              // compared with path.
              window.type("?GLO:ARHIMP", file(""));
              window.click("?Button4");
              EXPECT_EQ(desktop.captioned.back(), "Revise: Archivo " + path + " No tiene Registros ");
              EXPECT_EQ(window.focused(), "?GLO:ARHIMP");
              window.click("?Close");
          });
    // The empty file was refused without deleting anything: the six rows of the import before it
    // are still there.
    EXPECT_EQ(sum("SELECT COUNT(*) FROM NVN"), 6);
    EXPECT_EQ(sum("SELECT SUM(VALOR) FROM NVN"), 18.5);
}

}  // namespace
}  // namespace qarv::test

namespace qarv::test {
namespace {

class CanteenSample : public World {};

// The sample's file imports from the window, and its report agrees with the novelties.
TEST_F(CanteenSample, TheFileImportsAndPrints) {
    fillSample(60);
    const Plt policy = *db::fetch<Plt>(ctx.db, "CASINO");
    Lines days;
    // In the sample's file the date starts at offset 14 with the year first, so sorting the texts
    // sorts the dates. The file needs at least one line, as front() and back() are read next.
    for (const QString& line : readLines(policy.pthdoc)) days += line.mid(14, 8);
    days.sort();
    const QString from = days.front(), to = days.back();
    const auto dotted = [](const QString& day) {
        return day.mid(6, 2) + "." + day.mid(4, 2) + "." + day.left(4);
    };

    drive([&] { novelties::winImpCasino(ctx, Request::None); },
          [&](Screen& window) {
              // No file is typed: the window is expected to import the policy's own file, which
              // the counts below confirm.
              window.type("?LOC:CPRDESDE", dotted(from));
              window.type("?LOC:CPRHASTA", dotted(to));
              window.type("?LOC:POLITICA", "CASINO");
              window.click("?Button4");
              window.click("?Close");
          });
    EXPECT_THAT(desktop.captioned, Contains(Has("Importacion realizada SATISFACTORIAMENTE")));
    const double count = ctx.db.number(db::Sql{"SELECT COUNT(*) FROM NVN WHERE ENVIO = 'KS'"});
    // Two rows a line, the consumption and its payment, hold only while the sample's file has no
    // consumption that goes unpaid.
    EXPECT_EQ(count, 2.0 * readLines(policy.pthdoc).size());
    EXPECT_EQ(ctx.db.number(db::Sql{"SELECT SUM(NUMERO) FROM TEV WHERE ENVIO = 'KS'"}), count);

    // The report gets nothing but ctx, so its range has to be put in the globals first.
    ctx.glo.f_i = day(from.left(4) + "-" + from.mid(4, 2) + "-" + from.mid(6, 2));
    ctx.glo.f_f = day(to.left(4) + "-" + to.mid(4, 2) + "-" + to.mid(6, 2));
    ctx.glo.tipoNvn = "3";
    drive([&] { novelties::rptNvnCasino(ctx); }, pressOk);
    const double total = ctx.db.number(db::Sql{"SELECT SUM(VALOR) FROM NVN WHERE ENVIO = 'KS'"});
    EXPECT_THAT(desktop.printed,
                Contains("Total General | " + QLocale{QLocale::English}.toString(total, 'f', 2)));
}

}  // namespace
}  // namespace qarv::test
