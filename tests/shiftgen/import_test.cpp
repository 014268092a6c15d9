// The import run on a real database: a mark file or the clock's table becomes shift records, in the place
// of the earlier ones, all at once or not at all.
#include <QDir>

#include "shiftgen/clock_table.h"
#include "shiftgen/import_engine.h"
#include "shiftgen/ui/import_window.h"
#include "shiftgen/ui/policy_selector.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using namespace shiftgen;
using testing::Contains;

constexpr auto shiftColumns = "EMPLEADO, FCH_PRG, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, ESTADO, OBSERVACIONES";

// A fortnight of March 2026. The file gives the employee in 1-6, the date in 8-15, the time in 17-20 and
// 01 for an entry or 02 for an exit in 22-23.
class Import : public OnEachEngine {
protected:
    // Every test of the fixture starts from these rows: two active employees, R1 who is retired,
    // one policy with five field rows, and one fortnight. X9 appears in the mark file but has no
    // EMP row, which makes it the unknown employee.
    Import() {
        insert<Emp>("EMPLEADO, APELLIDO, NOMBRE, TIPO_NOM, CLASE_NOM, HORARIO, CCOSTO, ESTADO",
                    {"E1, Peña, Ana, 01, PL, D, C1, ", "E2, Díaz, Luis, 01, PL, D, C2, ",
                     "R1, Ríos, Eva, 01, PL, D, C1, R"});
        add(Hor{.horario = "D"});
        add(Plt{.politica = "RELOJ",
                .descripcion = "Reloj de la planta",
                .pthdoc = path("marcas.txt"),
                .primario = "PTUD",
                .retirados = "S",
                .tipo = "Importacion"});
        // Rows 4 and 5 read the same two characters, 22-23, and differ in the code held in VAL_A:
        // 01 makes the mark an entry, 02 an exit. The code 03 of the last mark fits neither.
        insert<Plx>("POLITICA, CNS, DESCRIPCION, CAMPO_REL, POS_I, LONGITUD, VAL_DEF, VAL_A",
                    {"RELOJ, 1, %T%, EMPLEADO, 1, 6, , ", "RELOJ, 2, AAAAMMDD, FCH_PRG_DATE, 8, 8, , ",
                     "RELOJ, 3, , FCH_PRG_TIME, 17, 4, , ", "RELOJ, 4, %Entrada%, ES, 22, 2, S, 01",
                     "RELOJ, 5, %Salida%, ES, 22, 2, S, 02"});
        // The payroll and the fortnight that a door names.
        add(Nom{"01", "PL", "Planta"});
        insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, FCH_INI_TUR, FCH_FIN_TUR",
                    {"01, PL, 2026, 03, 01, 2026-03-01, 2026-03-15"});
        desktop.hasUser = false;
        ctx.vrt.destino = "Archivo";
        ctx.glo.bscEntSal = "V";
        ctx.glo.input = path("marcas.txt");
        marks({"E1     20260302 0800 01", "E1     20260302 1700 02", "E1     20260303 0800 01",
               "E2     20260315 2200 01", "E2     20260316 0600 02", "E2     20260316 2200 01",
               "R1     20260302 0800 01", "X9     20260302 0800 01", "", "E1     20260230 0800 01",
               "E1     20260304 0800 03"});
    }

    // For the process host.
    const QStringList period{"--set", "GLO:TIPO_NOM=01", "--set", "GLO:CLASE_NOM=PL", "--set", "GLO:ANO=2026",
                             "--set", "GLO:MES=03",      "--set", "GLO:PRD=01"};

    void marks(const Lines& lines) { writeText("marcas.txt", (lines.join("\r\n") + "\r\n").toUtf8()); }

    // A filled replaces has the range's earlier rows deleted in favour of the new ones; an empty
    // one keeps them. With nullopt as its file, the choice of earlier rows rests on the days. The
    // policy is fetched at each call and dereferenced at once, so RELOJ must still be in PLT.
    shiftgen::Import import(bool replaces = true) {
        const DateRange range{day("2026-03-01"), day("2026-03-15")};
        return {.range = range,
                .policy = *db::fetch<Plt>(ctx.db, "RELOJ"),
                .replaces = replaces ? std::optional{earlierImport(range, std::nullopt)} : std::nullopt};
    }

    Outcome run(bool replaces = true) { return srcImpPtud(ctx, import(replaces)); }
    Lines shifts() { return rows<Ptud>(shiftColumns, "EMPLEADO, FCH_PRG, HORA_ENTRADA_LQ, CNSPTUD"); }
    Lines report() { return readLines(path("informe.ozt")); }
    // Each shift record with the day of its programming record.
    Lines links() {
        // The inner join drops a shift whose CNSPTUR finds no programming record, so a broken link
        // shows as a missing line. The day printed is PTUR's own, so a link to the wrong day shows
        // too.
        Lines linked;
        for (auto row =
                 ctx.db.query(db::Sql{"SELECT PTUD.EMPLEADO, PTUR.FCH_PRG FROM PTUD JOIN PTUR ON "
                                      "PTUR.CNSPTUR = PTUD.CNSPTUR ORDER BY PTUD.EMPLEADO, PTUD.FCH_PRG"});
             row.next();)
            linked += row.text(0) + " " + iso(row.date(1));
        return linked;
    }
};
QARV_ON_EACH_ENGINE(Import);

TEST_P(Import, TheMarksOfAFileBecomeShiftRecordsAndWhatIsWrongIsReported) {
    expectAllOrNothing([&] { return run(); });

    // A file's times gain the rest of their minute: 0800 becomes 08:00:59.990. A pair takes the
    // day of its entry, so the shift from 22:00 on the 15th to 06:00 on the 16th stays on the
    // 15th. An entry without an exit is written as well, with ESTADO 0 and its reason.
    EXPECT_EQ(shifts(), (Lines{"E1, 2026-03-02, 2026-03-02 08:00:59.990, 2026-03-02 17:00:59.990, 1, ",
                               "E1, 2026-03-03, 2026-03-03 08:00:59.990, , 0, 15 - ENTRO Y NO SALIO",
                               "E2, 2026-03-15, 2026-03-15 22:00:59.990, 2026-03-16 06:00:59.990, 1, ",
                               "E2, 2026-03-16, 2026-03-16 22:00:59.990, , 0, 15 - ENTRO Y NO SALIO"}));
    EXPECT_EQ(links(), (Lines{"E1 2026-03-02", "E1 2026-03-03", "E2 2026-03-15", "E2 2026-03-16"}));
    // The first three values come from the employee's EMP row. OBSERVACIONES2 keeps the source
    // file, by which earlierImport can narrow its choice to one file.
    EXPECT_EQ(rows<Ptud>("CCOSTO, TIPO_NOM, HORARIO, OBSERVACIONES2").front(),
              "C1, 01, D, " + path("marcas.txt"));
    // The impossible date of line 10 gives no mark; the bad code of line 11 is only traced.
    const QString file = path("marcas.txt");
    // The leading number is the line's own for an unreadable line and the employee's turn for the
    // others, so E1 starts again at 1. For R1 and X9, who get no shift, the file stands in the
    // place of the name.
    EXPECT_EQ(report(), (Lines{"000000000000010, Revise Nro de Regis,00000010,,No Conformado,",
                               "000000000000001,E1,PeñaAna,03.03.2026,15 - ENTRO Y NO SALIO,",
                               "000000000000002,E2,DíazLuis,16.03.2026,15 - ENTRO Y NO SALIO,",
                               "000000000000003,R1," + file + ",02.03.2026,Empleado Retirado,",
                               "000000000000004,X9," + file + ",02.03.2026,Empleado Inexistente,"}));
    EXPECT_THAT(traceLines(), testing::Contains(Has(" Revise Informe # de inconsistencia 5")));
}

// The rows are written by blocks, but each is traced in its employee's turn, with the programming
// record of its day right after it.
TEST_P(Import, EachRowIsTracedInItsEmployeesTurn) {
    srcImpPtud(ctx, {.range = {day("2026-03-01"), day("2026-03-15")},
                     .debug = true,
                     .policy = *db::fetch<Plt>(ctx.db, "RELOJ"),
                     .replaces = earlierImport({day("2026-03-01"), day("2026-03-15")}, std::nullopt)});
    Lines written;
    for (const QString& line : traceLines())
        if (line.startsWith(" Inicia qptudr") || line.startsWith(" INSERTAR PTU")) written += line;
    // The date is the latest of the employee's days to reach the writer: 3 March for E1, although
    // its first row is of the 2nd.
    const auto begins = [](const char* employee, const char* date) {
        return Lines{QString{" Inicia qptudr para empleado %1  QPTUDR:FCH_PRG_DATE %2"}.arg(employee, date)};
    };
    const auto row = [](const char* employee, const char* date) {
        return Lines{
            QString{" INSERTAR PTUD PTUD:EMPLEADO %1 PTUD:FCH_PRG_DATE %2 PTUD:FCH_PRG_TIME 00:00 "
                    "LOC:TIMER 0 PTUD:SUC_CIA "}
                .arg(employee, date),
            QString{" INSERTAR PTUR PTUR:EMPLEADO %1 PTUR:FCH_PRG_DATE %2 PTUR:FCH_PRG_TIME 00:00"}.arg(
                employee, date)};
    };
    // R1 and X9 have their turn but no rows, being retired and unknown. The comparison is exact,
    // so an insert traced when its block is written, and not in its employee's turn, fails here.
    EXPECT_EQ(written, begins("E1", "20260303") + row("E1", "20260302") + row("E1", "20260303") +
                           begins("E2", "20260316") + row("E2", "20260315") + row("E2", "20260316") +
                           begins("R1", "20260302") + begins("X9", "20260302"));
}

// Each employee's pairs are made again for each pass, but every pass still traces all the employees before
// the next one begins, as when all the pairs were held at once.
TEST_P(Import, EachPassTracesEveryEmployeeBeforeTheNextBegins) {
    const struct {
        const char* mode;
        Lines passes;
    } cases[] = {{"V", {"pairing", "verifying", "writing"}}, {"N", {"pairing", "assuming", "writing"}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.mode);
        ctx.glo.bscEntSal = each.mode;
        // The second mode needs an empty trace, or its list would begin with the passes of the
        // first.
        ctx.log.restart();
        shiftgen::Import traced = import();
        traced.debug = true;
        ASSERT_EQ(srcImpPtud(ctx, traced), Outcome::Done);
        Lines passes;
        for (const QString& line : traceLines()) {
            const QString pass = line.startsWith(" --- Inicia empleado")      ? "pairing"
                                 : line.startsWith(" --- Inicia ASUME")       ? "assuming"
                                 : line.startsWith(" INICIA VERIFCAELVECTOR") ? "verifying"
                                 : line.startsWith(" Inicia qptudr")          ? "writing"
                                                                              : "";
            // Neighbouring lines of the same pass shrink to one entry. Passes run employee by
            // employee would give pairing, verifying, writing, pairing and so on, and the list
            // would no longer match.
            if (!pass.isEmpty() && (passes.isEmpty() || passes.back() != pass)) passes += pass;
        }
        EXPECT_EQ(passes, each.passes);
    }
}

TEST_P(Import, ImportingTheSameFileAgainLeavesTheSameRowsAndKeepsTheManualOnes) {
    run();
    // A clerk's correction, to which a real mark points.
    sql("UPDATE PTUD SET MANUAL = '3', HORA_SALIDA_LQ = HORA_ENTRADA_LQ WHERE EMPLEADO = 'E1' AND "
        "OBSERVACIONES <> ''");
    // Taken after the correction. The row corrected is E1's of 3 March, the one of E1's that has
    // an observation, and it now ends at the moment it starts.
    const Lines first = shifts();
    const Lines linked = links();
    // The text includes CNSPTUD and CNSPTUR, so a manual row deleted and written back under new
    // numbers would not compare equal.
    const auto manual = [&] {
        Lines found;
        for (const QString& row : rows<Ptud>("CNSPTUD, CNSPTUR, MANUAL", "CNSPTUD"))
            if (row.endsWith(", 3")) found += row;
        return found;
    };
    const Lines kept = manual();
    ASSERT_EQ(kept.size(), 1);

    // With "N" the manual row stays where it is, and the mark of 3 March that it was made from
    // must not add a second row beside it.
    configure("Qarv:BorraManuales", "N");
    expectAllOrNothing([&] { return run(); });
    EXPECT_EQ(shifts(), first);
    EXPECT_EQ(links(), linked);
    EXPECT_EQ(manual(), kept);
    EXPECT_EQ(rows<Ptur>("EMPLEADO, FCH_PRG").size(), 4);

    // Kept or written back, the manual row is the same row.
    configure("Qarv:BorraManuales", "S");
    run();
    EXPECT_EQ(shifts(), first);
    EXPECT_EQ(links(), linked);
    EXPECT_EQ(manual(), kept);
}

// The doors of one import: the window of a clerk who keeps the range's earlier rows ("No", confirmed), the
// window of one who has them deleted first ("Si"), and the process host, which deletes them only under
// --yes.
enum class Door { Keeping, Replacing, Host, HostYes };

// Chooses the window's answer as well as what the tests expect, so a new door has to be placed
// here too.
bool replaces(Door door) {
    return door == Door::Replacing || door == Door::HostYes;
}

struct Through {
    // For the host, exit status 0; for the window, that no message was shown.
    bool done;
    // What the clerk or the caller was told, and the report's lines.
    QString said;
    Lines reported;
};

class ImportDoors : public Import {
protected:
    // Both branches first remove the report file, so a run that writes none gives back no lines
    // instead of those of an earlier run.
    Through through(Door door, const QString& file) {
        if (door == Door::Host || door == Door::HostYes) {
            QFile::remove(path("informe.ozt"));
            const Finished run = call(
                QStringList{"SRCIMPPTUD", "2026-03-01", "2026-03-15", "0", "", "0", "--set",
                            "GLO:INPUT=" + file, "--set", "PLT:POLITICA=RELOJ", "--set", "GLO:BscEntSal=V",
                            "--set", "VRT:DESTINO=Archivo", "--set", "VRT:TMPFILE=" + path("informe")} +
                period + (door == Door::HostYes ? QStringList{"--yes"} : QStringList{}));
            return {run.status == 0, run.err, QFile::exists(path("informe.ozt")) ? report() : Lines{}};
        }
        desktop.hasUser = true;
        desktop.messages.clear();
        desktop.printed.clear();
        QFile::remove(path("informe.ozt"));
        // One yes is queued, for the confirmation that the answer "No" brings up.
        desktop.answers = {true};
        drive([&] { shiftgen::winGenPtud(ctx, Request::None); },
              [&](Screen& window) {
                  typePeriod(window, "01", "PL", "2026", "03", "01");
                  window.type("?LOC:POLITICA", "RELOJ");
                  window.type("?GLO:INPUT", file);
                  window.choose("?GLO:BORRA", replaces(door) ? "Si" : "No");
                  window.click("?OkButton", pressOk);
              });
        desktop.hasUser = false;
        // Printed lines and file lines are joined because the window's report may come out either
        // way.
        return {desktop.messages.isEmpty(), desktop.messages.join(u'\n'),
                desktop.printed + (QFile::exists(path("informe.ozt")) ? report() : Lines{})};
    }

    // The loops over the doors share one database. Without this a door that keeps rows would meet
    // the shifts of the door before it and refuse the same marks as already imported.
    void startAfresh() {
        sql("DELETE FROM PTUD");
        sql("DELETE FROM PTUR");
        QFile::remove(path("informe.ozt"));
    }
};
QARV_ON_EACH_ENGINE(ImportDoors);

TEST_P(ImportDoors, AManualRowHoldsBackItsPairOnEveryDoor) {
    const QString file = writeText("turno.txt", "E1     20260302 0800 01\r\nE1     20260302 1700 02\r\n");
    for (const Door door : {Door::Keeping, Door::Replacing, Door::Host, Door::HostYes}) {
        SCOPED_TRACE(static_cast<int>(door));
        startAfresh();
        // The manual row has the very entry the file gives, 08:00:59.990, but ends at 12:00 where
        // the file says 17:00. The clerk's end must survive, and the file's pair must not appear
        // beside it.
        insert<Ptud>("EMPLEADO, FCH_PRG, HORA_ENTRADA, HORA_SALIDA, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, MANUAL",
                     {"E1, 2026-03-02, 2026-03-02 08:00:59.990, 2026-03-02 12:00, 2026-03-02 08:00:59.990, "
                      "2026-03-02 12:00, 3"});
        EXPECT_TRUE(through(door, file).done);
        EXPECT_EQ(rows<Ptud>("EMPLEADO, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, MANUAL"),
                  Lines{"E1, 2026-03-02 08:00:59.990, 2026-03-02 12:00, 3"});
    }
}

// Days given from outside are the only ones a window cannot give: reversed, or beyond the period's time
// dates, they are refused before anything is asked or deleted.
TEST_P(ImportDoors, TheHostRefusesDaysThatAreReversedOrOutsideThePeriod) {
    const QString file = writeText("turno.txt", "E1     20260302 0800 01\r\nE1     20260302 1700 02\r\n");
    insert<Ptud>(shiftColumns, {"E2, 2026-03-03, 2026-03-03 07:00, 2026-03-03 15:00, 1, "});
    const Lines earlier = shifts();
    const QString outside =
        ", no están dentro de las fechas de tiempos del periodo, del 01.03.2026 al 15.03.2026.";
    // The period runs from 1 to 15 March. The second case starts one day too early with a proper
    // end, and the third covers the whole period: covering it is not enough, the days must lie
    // inside it.
    const std::vector<std::array<QString, 3>> cases{
        {"2026-03-15", "2026-03-01",
         "Revise: Las fechas a importar están invertidas: del 15.03.2026 al 01.03.2026."},
        {"2026-02-28", "2026-03-15", "Revise: Las fechas a importar, del 28.02.2026 al 15.03.2026" + outside},
        {"1900-01-01", "9999-12-31", "Revise: Las fechas a importar, del 01.01.1900 al 31.12.9999" + outside},
    };
    for (const auto& [from, to, said] : cases) {
        SCOPED_TRACE(said.toStdString());
        // --yes is given, so the refusal cannot come from a question left without an answer.
        const Finished run = call(QStringList{"SRCIMPPTUD", from, to, "0", "", "0", "--yes", "--set",
                                              "GLO:INPUT=" + file, "--set", "PLT:POLITICA=RELOJ"} +
                                  period);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.trimmed(), said);
        EXPECT_EQ(shifts(), earlier);
    }
}

// The same marks under another name are refused whole where nothing was deleted first; other marks of the
// same days are imported beside them; and a file from which no mark could be read fails, with its lines in
// the report.
TEST_P(ImportDoors, EveryDoorJudgesAFileByItsMarksAndSaysWhenItReadNothing) {
    // The copy has the same content under another name, so its refusal cannot rest on the name
    // kept in OBSERVACIONES2.
    const QString copy = path("copia.txt");
    QFile::copy(path("marcas.txt"), copy);
    // These marks share employee and day with a shift of marcas.txt but not its hours. A shared
    // day alone must not count as an earlier import.
    const QString other = writeText("otras.txt", "E1     20260302 1800 01\r\nE1     20260302 2000 02\r\n");
    // The first bytes of a program.
    const QString binary =
        writeText("binario.txt", QByteArray::fromHex("7f454c460201010000000afffe0102030405060708090b0a"));
    for (const Door door : {Door::Keeping, Door::Replacing, Door::Host, Door::HostYes}) {
        SCOPED_TRACE(static_cast<int>(door));
        startAfresh();
        ASSERT_TRUE(through(door, path("marcas.txt")).done);
        const Lines first = shifts();
        ASSERT_EQ(first.size(), 4);

        const Through again = through(door, copy);
        EXPECT_EQ(shifts(), first);
        // Where the earlier rows are deleted first, the copy finds nothing to clash with and
        // writes the same four shifts again. Where they are kept, the message names the shift that
        // was met, E1's of 2 March.
        if (replaces(door)) {
            EXPECT_TRUE(again.done) << again.said.toStdString();
        } else {
            EXPECT_FALSE(again.done);
            EXPECT_THAT(again.said, Has("El archivo " + copy +
                                        " ya fue importado en ese rango: el turno del "
                                        "02/03/2026 del empleado E1 ya está grabado"));
        }

        EXPECT_TRUE(through(door, other).done);
        // The new shift is looked for among the others because the doors may differ in what else
        // the table holds by now, some having deleted earlier rows and some not.
        EXPECT_THAT(shifts(),
                    Contains("E1, 2026-03-02, 2026-03-02 18:00:59.990, 2026-03-02 20:00:59.990, 1, "));

        const Lines before = shifts();
        // A file without a single mark must leave the table as it was even on a door that
        // replaces, while its unread lines still reach the report.
        const Through nothing = through(door, binary);
        EXPECT_FALSE(nothing.done);
        EXPECT_THAT(nothing.said, Has("Del archivo " + binary + " no se pudo leer ninguna marcación"));
        EXPECT_THAT(nothing.reported, Contains(Has("No Conformado")));
        EXPECT_EQ(shifts(), before);
    }
}

// What the window checks at "Aceptar", in its order and with its words, the process host checks before its
// question: an import refused asks nothing more, deletes nothing, and through the host exits 1.
TEST_P(ImportDoors, BothDoorsRefuseAnImportWithoutItsFilePolicyPayrollOrPeriodBeforeAskingOrDeleting) {
    // A second fortnight, 16 to 31 March, whose TIPOPERIODO makes both doors ask before they go
    // on.
    insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, FCH_INI_TUR, FCH_FIN_TUR, TIPOPERIODO",
                {"01, PL, 2026, 03, 02, 2026-03-16, 2026-03-31, E"});
    // What either door would delete once it went on.
    insert<Ptud>(shiftColumns, {"E2, 2026-03-03, 2026-03-03 07:00, 2026-03-03 15:00, 1, ",
                                "E2, 2026-03-20, 2026-03-20 07:00, 2026-03-20 15:00, 1, "});
    const Lines earlier = shifts();
    const QString marcas = path("marcas.txt"), absent = path("no-existe.txt");
    const QString empty = writeText("vacio.txt", "");
    const QString fields = "Atencion: Indique Campos de la Ventana";
    const QString noPeriod = "Atencion: periodo No encontrado";
    const Lines march{"01", "PL", "2026", "03", "01"};
    struct Case {
        const char* what;
        QString file, politica;
        Lines period;
        Lines said;
        bool asksNotNormal = false;
    };
    // A fault of the file ends the checks with one message, even in the first case, where the
    // policy is missing as well. Payroll and period faults add up instead: an unknown payroll
    // brings the period's message with it, and the text about the window's fields closes the list.
    const std::vector<Case> cases{
        {"no file", "", "", march, {"Atencion: Indique Nombre del archivo a Importar"}},
        {"no such file",
         absent,
         "RELOJ",
         march,
         {"El archivo a Importar NO EXISTE " + absent + ": Atencion  PROCESO NO CONTINUADO"}},
        {"an empty file", empty, "RELOJ", march, {"Revise: Archivo " + empty + " No tiene Registros"}},
        {"no payroll",
         marcas,
         "RELOJ",
         {"", "", "2026", "03", "01"},
         {"Atencion: NOMINA No encontrada", noPeriod, fields}},
        {"no such period", marcas, "RELOJ", {"01", "PL", "2026", "03", "09"}, {noPeriod, fields}},
        {"no policy", marcas, "", march, {fields}},
        {"a period that is not normal, not confirmed",
         marcas,
         "RELOJ",
         {"01", "PL", "2026", "03", "02"},
         {fields},
         true},
    };
    const QString notNormal = "Va a importar el PUNCH EN UN PERODO No Normal";
    const auto trimmed = [](const Lines& lines) {
        Lines each;
        for (const QString& line : lines) each += line.trimmed();
        return each;
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        QFile::remove(path("informe.ozt"));
        // The days stay 1 to 15 March in every case, even for the second fortnight, which they do
        // not fit. The words expected there are still those of the unconfirmed question, so it
        // comes before the days are compared with the period.
        QStringList arguments{"SRCIMPPTUD", "2026-03-01",
                              "2026-03-15", "0",
                              "",           "0",
                              "--set",      "GLO:INPUT=" + test.file,
                              "--set",      "VRT:DESTINO=Archivo",
                              "--set",      "VRT:TMPFILE=" + path("informe")};
        // An empty policy is left out of the call, not passed as an empty setting; the period's
        // parts below are treated alike.
        if (!test.politica.isEmpty()) arguments += {"--set", "PLT:POLITICA=" + test.politica};
        const char* names[] = {"GLO:TIPO_NOM", "GLO:CLASE_NOM", "GLO:ANO", "GLO:MES", "GLO:PRD"};
        for (int i = 0; i < 5; ++i)
            if (!test.period[i].isEmpty()) arguments += {"--set", QString{names[i]} + "=" + test.period[i]};
        const Finished host = call(arguments);
        EXPECT_EQ(host.status, 1);
        Lines said, asked;
        // The host's questions carry " -> " and its messages do not. Telling them apart lets the
        // test show that a refused import asked nothing but the question about the period.
        for (const QString& line : host.err.trimmed().split(u'\n'))
            (line.contains(" -> ") ? asked : said) += line;
        EXPECT_EQ(trimmed(said), test.said) << host.err.toStdString();
        EXPECT_EQ(asked.size(), test.asksNotNormal ? 1 : 0) << host.err.toStdString();
        if (test.asksNotNormal) {
            EXPECT_THAT(asked, Contains(Has(notNormal)));
        }

        desktop.hasUser = true;
        // These lists would otherwise keep what earlier cases left in them, and the comparisons
        // below are exact.
        desktop.captioned.clear();
        desktop.icons.clear();
        desktop.questions.clear();
        // A selection that names no period would open the period's selector as it is typed.
        ctx.glo.setPeriod({test.period[0], test.period[1], test.period[2], test.period[3], test.period[4]});
        ctx.glo.input.clear();
        drive([&] { shiftgen::winGenPtud(ctx, Request::None); },
              [&](Screen& window) {
                  if (!test.politica.isEmpty()) window.type("?LOC:POLITICA", test.politica);
                  window.type("?GLO:INPUT", test.file);
                  window.choose("?GLO:BORRA", "Si");
                  window.click("?OkButton");
                  // A refusal leaves the window open with what was typed, so the script has to
                  // close it itself.
                  EXPECT_TRUE(window.isOpen());
                  window.click("?Close");
              });
        desktop.hasUser = false;
        EXPECT_EQ(trimmed(desktop.captioned), test.said);
        EXPECT_EQ(desktop.icons, std::vector(test.said.size(), Icon::Question));
        // No answer is queued in this test, and the question then counts as not confirmed.
        EXPECT_EQ(desktop.questions,
                  test.asksNotNormal ? Lines{notNormal + " | SI Esta de acuerdo ? | Indique Yes"} : Lines{});

        EXPECT_EQ(shifts(), earlier);
        EXPECT_FALSE(QFile::exists(path("informe.ozt")));
    }
}

// The rows are saved before the report is written, so a report that cannot be written says that they stay.
TEST_P(Import, AReportThatCannotBeWrittenAfterTheRowsWereSavedSaysSo) {
    const QString told = "Las filas del proceso quedaron grabadas, pero su informe no: No se pudo escribir";
    // A directory takes the name that the report's first page needs, so that page cannot be
    // written as a file.
    ASSERT_TRUE(QDir{}.mkpath(path("informe001.wmf")));
    ctx.vrt.destino = "MetaFile";
    ctx.vrt.tmpFile = path("informe");
    EXPECT_EQ(run(), Outcome::Failed);
    EXPECT_THAT(desktop.messages, testing::Contains(Has(told)));
    EXPECT_EQ(shifts().size(), 4);

    // The host runs without --yes below, so the four shifts just saved would make it refuse the
    // same marks.
    sql("DELETE FROM PTUD");
    sql("DELETE FROM PTUR");
    const Finished host = call(QStringList{"SRCIMPPTUD", "2026-03-01", "2026-03-15", "0", "", "3", "--set",
                                           "GLO:INPUT=" + path("marcas.txt"), "--set", "PLT:POLITICA=RELOJ",
                                           "--set", "GLO:BscEntSal=V", "--set", "VRT:DESTINO=MetaFile",
                                           "--set", "VRT:TMPFILE=" + path("informe")} +
                               period);
    EXPECT_EQ(host.status, 1);
    EXPECT_THAT(host.err, Has(told));
    EXPECT_EQ(shifts().size(), 4);
}

TEST_P(Import, FindsEmployeesByAnotherFieldOfTheirs) {
    sql("UPDATE EMP SET CARNET_EMPR = '500001' WHERE EMPLEADO = 'E1'");
    // With %T% in the description the leading zeros would be stripped, and the card 0002 would be
    // looked up as 2.
    sql("UPDATE PLX SET DESCRIPCION = '' WHERE CNS = 1");
    const auto employeesOf = [&](const char* idField, const Lines& cards) {
        Lines lines;
        // Padding to seven characters brings the date to column 8, where the policy reads it.
        for (const QString& card : cards)
            lines << card.leftJustified(7) + "20260302 0800 01" << card.leftJustified(7) + "20260302 1700 02";
        marks(lines);
        shiftgen::Import byField = import();
        byField.idField = idField;
        srcImpPtud(ctx, byField);
        return rows<Ptud>("EMPLEADO") + report().filter("Inexistente");
    };
    // E2 was given no card, so it is found by its own code when the field does not match. E1X is
    // reported although it begins with a known code: the whole value has to match.
    EXPECT_EQ(employeesOf("carnet", {"500001", "E2"}), (Lines{"E1", "E2"}));
    EXPECT_EQ(employeesOf("CNS", {"0002", "E1X"}), (Lines{"E2", "000000000000002,E1X," + path("marcas.txt") +
                                                                    ",02.03.2026,Empleado Inexistente,"}));
}

// A large file is written by blocks of employees. Its cards come in another order than their employees, so
// that a block may hold rows whose programming records must wait for an employee still to come; the rows
// and their identities are still those of writing everything at the end.
TEST_P(Import, AFileOfManyEmployeesIsWrittenWholeAndInOrder) {
    // That makes 5200 shifts from 10400 lines, on the days from 2 to 14 March, all inside the
    // range.
    constexpr int employees = 400, days = 13;
    Lines staff, lines, made;
    for (int i = 1; i <= employees; ++i) {
        const QString code = QString{"E%1"}.arg(i, 3, 10, QChar{u'0'});
        // Each pair of neighbours swaps its cards.
        const QString card = QString::number(5000 + (i % 2 ? i + 1 : i - 1));
        staff += code + ", Apellido, Nombre, 01, PL, D, C1, , " + card;
    }
    insert<Emp>("EMPLEADO, APELLIDO, NOMBRE, TIPO_NOM, CLASE_NOM, HORARIO, CCOSTO, ESTADO, CARNET_EMPR",
                staff);
    // Walks the cards upwards and undoes the swap: 5001 belongs to E002 and 5002 to E001. So made
    // lists E002's days before E001's, the order of the file.
    for (int card = 5001; card <= 5000 + employees; ++card) {
        const int i = card % 2 ? card - 5000 + 1 : card - 5000 - 1;
        for (int d = 2; d < 2 + days; ++d) {
            const QString date = QString{"202603%1"}.arg(d, 2, 10, QChar{u'0'});
            lines << QString::number(card).leftJustified(7) + date + " 0800 01"
                  << QString::number(card).leftJustified(7) + date + " 1700 02";
            made += QString{"E%1, 2026-03-%2"}.arg(i, 3, 10, QChar{u'0'}).arg(d, 2, 10, QChar{u'0'});
        }
    }
    marks(lines);
    sql("UPDATE PLX SET DESCRIPCION = '' WHERE CNS = 1");
    shiftgen::Import byCard = import();
    byCard.idField = "carnet";
    ASSERT_EQ(srcImpPtud(ctx, byCard), Outcome::Done);

    // Two orders must hold at once: CNSPTUD follows the cards as they come in the file, while
    // CNSPTUR follows employee and day. Writing programming records as soon as their block is full
    // would break the second.
    EXPECT_EQ(rows<Ptud>("EMPLEADO, FCH_PRG", "CNSPTUD"), made);
    EXPECT_EQ(rows<Ptur>("EMPLEADO, FCH_PRG", "CNSPTUR"),
              rows<Ptur>("EMPLEADO, FCH_PRG", "EMPLEADO, FCH_PRG"));
    // The count through this join shows that each shift points to the record of its own employee
    // and day, and not merely to some record.
    EXPECT_EQ(ctx.db.number(db::Sql{"SELECT COUNT(*) FROM PTUD JOIN PTUR ON PTUR.CNSPTUR = PTUD.CNSPTUR AND "
                                    "PTUR.EMPLEADO = PTUD.EMPLEADO AND PTUR.FCH_PRG = PTUD.FCH_PRG"}),
              employees * days);
}

TEST_P(Import, NothingIsReplacedWhenTheRunHasNothingToWrite) {
    run();
    // The runs below all ask to replace the range. Rows deleted before the failure was known, and
    // not restored, would be missing when this is compared at the end.
    const Lines before = shifts() + links();

    // A file of nobody known, or of no day of the range, did nothing, and says so.
    marks({"X9     20260302 0800 01", "X9     20260302 1700 02"});
    EXPECT_EQ(run(), Outcome::Failed);
    EXPECT_EQ(report(),
              Lines{"000000000000001,X9," + path("marcas.txt") + ",02.03.2026,Empleado Inexistente,"});
    marks({"E1     20260402 0800 01", "E1     20260402 1700 02"});
    EXPECT_EQ(run(), Outcome::Failed);
    // Both messages are looked for after the second run, as desktop.messages still holds that of
    // the first.
    EXPECT_THAT(desktop.messages,
                testing::IsSupersetOf({Has(" no trae marcaciones de ningún empleado conocido"),
                                       Has(" no trae ningún turno del 01/03/2026 al 15/03/2026")}));

    // The field rows go but the policy stays, because import() dereferences the PLT row.
    sql("DELETE FROM PLX");
    EXPECT_EQ(run(), Outcome::Failed);
    EXPECT_THAT(desktop.captioned,
                Contains("Revise su definicion: Politica No tiene Campos para importar RELOJ"));

    ctx.glo.input = path("otro.txt");
    EXPECT_EQ(run(), Outcome::Failed);
    EXPECT_THAT(desktop.captioned, Contains(Has("Iniciando Archivo no encontrado ")));
    EXPECT_EQ(shifts() + links(), before);
}

TEST_P(Import, QuotesSemicolonsAndPercentSignsInCodesFileNamesAndSettingsAreOnlyData) {
    const QString hostile = "O'1;%";
    const QString file =
        writeText("marcas '; %.txt", "O'1;%  20260302 0800 01\r\nO'1;%  20260302 1700 02\r\n");
    insert<Emp>("EMPLEADO, TIPO_NOM, CLASE_NOM, HORARIO", {hostile + ", 01, PL, D"});
    add(Plt{.politica = "R'1;%", .pthdoc = file, .primario = "PTUD", .tipo = "Importacion"});
    // Copies RELOJ's field rows to the new policy, so the lookup of the fields, and not just that
    // of the policy, runs with the quote in its value.
    for (Plx plx : db::Select<Plx>{ctx.db}.where("POLITICA = ?", "RELOJ").all()) {
        plx.politica = "R'1;%";
        add(plx);
    }
    configure("Qarv:WinGenPtudDebugE", hostile);
    configure("Qarv:ImpClasificada", "' OR 1 = 1; --");
    ctx.glo.input = file;

    Lines sent;
    // Collects the text of the statements that the run sends, which is where a value pasted into
    // the SQL would show.
    ctx.db.onStatement = [&](const QString& statement) { sent += statement; };
    const DateRange range{day("2026-03-01"), day("2026-03-15")};
    const Outcome outcome = srcImpPtud(ctx, {.range = range,
                                             .debug = true,
                                             .policy = *db::fetch<Plt>(ctx.db, "R'1;%"),
                                             .replaces = earlierImport(range, file)});
    // The hook refers to the local list and would go on adding the queries of the checks below, so
    // it is taken off first.
    ctx.db.onStatement = {};

    EXPECT_EQ(outcome, Outcome::Done);
    EXPECT_EQ(rows<Ptud>("EMPLEADO, FCH_PRG, OBSERVACIONES2"), Lines{hostile + ", 2026-03-02, " + file});
    // Values have to travel apart from the statement, as parameters, so none of these fragments
    // may stand in its text.
    for (const QString& statement : sent)
        for (const char* written : {"O'1", "R'1", "marcas '", "OR 1 = 1"})
            EXPECT_FALSE(statement.contains(written)) << statement.toStdString();
    // The trace does write values out as literals, and there the quote is doubled. Since
    // earlierImport was given the file, its filter names OBSERVACIONES2 besides the days.
    EXPECT_THAT(traceLines(), Contains(Has("'R''1;%'")));
    EXPECT_THAT(
        traceLines(),
        Contains(Has("   Filtro pa borrar SELECT * FROM PTUD  WHERE  FCH_PRG  >= '20260301' AND  FCH_PRG "
                     "<= '20260315' AND  OBSERVACIONES2 = '" +
                     QString{file}.replace("'", "''") + "'")));
}

TEST_P(Import, EachModeReadsItsLines) {
    // Settings come as pairs of name and value and stay in force for the calls that follow. run()
    // replaces by default, so each call gives back its own shifts without those of the call
    // before.
    const auto imported = [&](const char* mode, const Lines& lines, const Lines& settings = {}) {
        for (int i = 0; i + 1 < settings.size(); i += 2) configure(settings[i], settings[i + 1]);
        ctx.glo.bscEntSal = mode;
        marks(lines);
        run();
        return rows<Ptud>("EMPLEADO, FCH_PRG, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, ESTADO",
                          "EMPLEADO, FCH_PRG, HORA_ENTRADA_LQ, CNSPTUD");
    };
    // In mode S the two marks of one day are paired even though the exit at 06:00 comes before the
    // entry at 22:00; the shift is then written with ESTADO 0.
    EXPECT_EQ(imported("S", {"E1     20260302 2200 01", "E1     20260302 0600 02"}),
              Lines{"E1, 2026-03-02, 2026-03-02 22:00:59.990, 2026-03-02 06:00:59.990, 0"});
    // The report cuts the reason to 33 characters, which ends this one after the "P".
    EXPECT_EQ(report(), Lines{"000000000000001,E1,PeñaAna,02.03.2026,16 - ENTRO Y SALIO EL MISMO DIA P,"});

    // Without code rows in the policy, and with the exit beside the entry.
    sql("DELETE FROM PLX WHERE CNS > 3");
    // The exit now has columns of its own on the entry's line: the date in 22-29, where the code
    // stood, and the time in 31-34.
    insert<Plx>("POLITICA, CNS, CAMPO_REL, POS_I, LONGITUD",
                {"RELOJ, 4, HORA_ENTRADA_DATE, 8, 8", "RELOJ, 5, HORA_ENTRADA_TIME, 17, 4",
                 "RELOJ, 6, HORA_SALIDA_DATE, 22, 8", "RELOJ, 7, HORA_SALIDA_TIME, 31, 4"});
    const Lines oneLine{"E1     20260302 0800 20260302 1700", "E1     20260303 2200 20260304 0600"};
    const Lines twoPairs{"E1, 2026-03-02, 2026-03-02 08:00:59.990, 2026-03-02 17:00:59.990, 1",
                         "E1, 2026-03-03, 2026-03-03 22:00:59.990, 2026-03-04 06:00:59.990, 1"};
    EXPECT_EQ(imported("D", oneLine, {"Qarv:UnaLinea", "1"}), twoPairs);
    // The lines give two marks each; 06:00 stands where an exit is due, after the small hours, so it opens a
    // shift of its own, and the eight-hour pass closes both.
    EXPECT_EQ(imported("N", oneLine),
              twoPairs + Lines{"E1, 2026-03-04, 2026-03-04 06:00:59.990, 2026-03-04 14:00:59.990, 1"});
}

TEST_P(Import, ComparedCodesAssumeEightHoursAndTheWriterMarksDaysOffAndLongShifts) {
    // 8 March becomes a day off for the class PL, so that day's shift gets TIPO_PGR 2 and
    // CLASE_DIA D, while the others keep 0 and a blank.
    add(Dnt{.clase = "PL", .f_nohabil = day("2026-03-08"), .clase_dia = "D", .ind_fest = "D"});
    // E2's shift from 06:00 to 19:00 lasts 13 hours, one above this limit, and gets ESTADO 0. E1's
    // nine hours on 8 March stay below it.
    configure("Qarv:TimerHrs", "12");
    ctx.glo.bscEntSal = "C";
    marks({"E1     20260308 0800 01", "E1     20260308 1700 02", "E1     20260309 2000 01",
           "E1     20260312 0800 01", "E1     20260312 0800 02", "E2     20260310 0600 02",
           "E2     20260311 0600 01", "E2     20260311 1900 02"});
    run();
    // The missing time is reckoned from the mark that is there: 20:00 plus eight hours is 04:00 of
    // the next day, 06:00 less eight is 22:00 of the day before. The lone exit keeps its own day,
    // the 10th, as FCH_PRG, though its assumed entry falls on the 9th.
    EXPECT_EQ(
        rows<Ptud>("EMPLEADO, FCH_PRG, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, ESTADO, TIPO_PGR, CLASE_DIA, "
                   "OBSERVACIONES",
                   "EMPLEADO, FCH_PRG"),
        (Lines{"E1, 2026-03-08, 2026-03-08 08:00:59.990, 2026-03-08 17:00:59.990, 1, 2, D, ",
               "E1, 2026-03-09, 2026-03-09 20:00:59.990, 2026-03-10 04:00:59.990, 1, 0, , 15 - ENTRO Y NO "
               "SALIO Asume 8 horas",
               "E1, 2026-03-12, 2026-03-12 08:00:59.990, 2026-03-12 08:00:59.990, 0, 0, , 19 - ENTRADA Y "
               "SALIDA A LA MISMA HORA",
               "E2, 2026-03-10, 2026-03-09 22:00:59.990, 2026-03-10 06:00:59.990, 1, 0, , 17 - NO ENTRO "
               "PERO SALIO Asume 8 horas",
               "E2, 2026-03-11, 2026-03-11 06:00:59.990, 2026-03-11 19:00:59.990, 0, 0, ,  21 - Se "
               "excedieron las horas del Timer 12"}));
    // E1's two lines share a leading number because it counts employees, not lines. The writer's
    // note on the long shift of 11 March stays in the shift row and gives no line here.
    EXPECT_EQ(report(), (Lines{"000000000000001,E1,PeñaAna,09.03.2026,15 - ENTRO Y NO SALIO Asume 8 hor,",
                               "000000000000001,E1,PeñaAna,12.03.2026,,",
                               "000000000000002,E2,DíazLuis,10.03.2026,17 - NO ENTRO PERO SALIO Asume 8,"}));
}

// The window, as a clerk uses it: payroll, period, policy, and "Si" to replace what the range holds.
TEST_P(Import, TheWindowImportsTheFileAgainInThePlaceOfItsEarlierRows) {
    desktop.hasUser = true;
    ctx.glo.input.clear();
    const auto importThroughTheWindow = [&] {
        drive([&] { shiftgen::winGenPtud(ctx, Request::None); },
              [&](Screen& window) {
                  EXPECT_EQ(window.title(), "Confirmar Proceso de Importación del PLano de Tiempos");
                  // The class is typed in lower case and must still find PL's fortnight, whose
                  // days are compared next.
                  typePeriod(window, "01", "pl", "2026", "03", "01");
                  EXPECT_EQ(window.text("?LOC:CPRDESDE") + " " + window.text("?LOC:CPRHASTA"),
                            "01.03.2026 15.03.2026");
                  window.type("?LOC:POLITICA", "RELOJ");
                  window.type("?GLO:INPUT", path("otro.txt"));
                  // The policy, accepted again, brings back its own file.
                  window.type("?LOC:POLITICA", "RELOJ");
                  EXPECT_EQ(window.text("?GLO:INPUT"), path("marcas.txt"));
                  EXPECT_EQ(window.text("?PLT:DESCRIPCION"), "Reloj de la planta");
                  window.choose("?GLO:BORRA", "Si");
                  window.click("?OkButton", pressOk);
                  EXPECT_FALSE(window.isOpen());
              });
    };

    importThroughTheWindow();
    const Lines first = shifts();
    EXPECT_EQ(first.size(), 4);
    EXPECT_THAT(desktop.printed, Contains(Has("X9 | ")));
    EXPECT_THAT(desktop.printed, Contains(Has("Empleado Inexistente")));
    // The one document is the run's trace: it holds the count of inconsistencies that the engine's
    // own test finds through traceLines().
    ASSERT_EQ(desktop.documents.size(), 1);
    EXPECT_THAT(
        readLines(desktop.documents[0]),
        testing::IsSupersetOf({Has("Para la Importacion de Tiempos Politica RELOJ - Reloj de la planta "),
                               Has(" Revise Informe # de inconsistencia 5")}));

    // With "Si" the second import puts four shifts and four programming records in the place of
    // the first ones instead of doubling them, and it asks nothing on the way.
    importThroughTheWindow();
    EXPECT_EQ(shifts(), first);
    EXPECT_EQ(rows<Ptur>("EMPLEADO, FCH_PRG").size(), 4);
    EXPECT_THAT(desktop.questions, IsEmpty());
}

TEST_P(Import, TheSelectorOffersThePoliciesOfAKindWithTheirFields) {
    // CASINO differs in PRIMARIO and PLANTI in TIPO, so neither is offered. VACIA differs from
    // what is asked for in letter case and a trailing blank, and still belongs.
    add(Plt{.politica = "CASINO", .primario = "NVN", .tipo = "Importacion"},
        Plt{.politica = "PLANTI", .primario = "PTUD", .tipo = "Plantilla"},
        Plt{.politica = "VACIA", .primario = "ptud ", .tipo = "IMPORTACION"});
    const auto choose = [&](const Script& script) {
        std::optional<Plt> chosen;
        drive([&] { chosen = slcPlt(ctx, Request::Select, "ptud", {}); }, script);
        return chosen ? QString{chosen->politica} : QString{};
    };
    desktop.hasUser = true;
    EXPECT_EQ(choose([](Screen& selector) {
                  EXPECT_EQ(selector.title(), "Seleccion del Proceso de Importacion");
                  EXPECT_EQ(selector.rows("?List", 1), (Lines{"RELOJ", "VACIA"}));
                  // These are the five field rows that the fixture gave RELOJ. The second list
                  // follows the row picked in the first, so it is empty for VACIA, which can be
                  // chosen all the same.
                  EXPECT_EQ(selector.rows("?List:2", 2).size(), 5);
                  EXPECT_TRUE(selector.visible("?Insert"));
                  selector.clickRow("?List", 1);
                  EXPECT_THAT(selector.rows("?List:2"), IsEmpty());
                  selector.click("?Select");
              }),
              "VACIA");

    allow("Qarv:SlcPLT", "CDV");
    EXPECT_EQ(choose([](Screen& selector) {
                  EXPECT_FALSE(selector.visible("?Insert"));
                  selector.click("?Close");
              }),
              "");
}

class ClockTableImport : public Import {
protected:
    // Builds the clock's database in a file of its own. The connection and its transaction end
    // with this body, so the file is closed before an import opens it.
    ClockTableImport() {
        db::Connection clock{clockFile, db::Access::Create};
        db::Transaction tx{clock};
        for (const QString& statement : clock.dialect().createTable(db::tableOf<T07aaa>()))
            clock.execute(db::Sql{statement});
        // Direction 1 is an entry, 2 an exit, and 3 neither. The last two rows lie just outside
        // the fortnight: the midnight that opens 16 March, and 28 February.
        for (const auto& [employee, moment, direction] : {std::tuple{1.0, "2026-03-02 08:00", 1},
                                                          {1.0, "2026-03-02 17:00", 2},
                                                          {2.0, "2026-03-02 09:00", 3},
                                                          {2.0, "2026-03-16 00:00", 1},
                                                          {2.0, "2026-02-28 08:00", 1}})
            tx.add(T07aaa{
                .f0 = employee, .f1 = instant(moment), .f2 = static_cast<int16_t>(direction), .f4 = "B01"});
        tx.commit();
        // The clock holds its employees as the numbers 1.0 and 2.0, which must find the codes "1"
        // and "2".
        insert<Emp>("EMPLEADO, APELLIDO, TIPO_NOM, CLASE_NOM, HORARIO",
                    {"1, Uno, 01, PL, D", "2, Dos, 01, PL, D"});
        ctx.glo.impNativa = 1;
        ctx.glo.ownerT07 = clockFile;
    }

    const QString clockFile = path("reloj.db");
};
QARV_ON_EACH_ENGINE(ClockTableImport);

TEST_P(ClockTableImport, ReadsTheClocksOwnDatabaseAndNeverWritesIt) {
    const DateRange range{day("2026-03-01"), day("2026-03-15")};
    ctx.glo.filtroT07 = clockFilter(range, Picture{"@D12"}, {});
    // clockRows counts the whole table, the two rows outside the range included. No policy is
    // given, as the marks come from the clock's own columns.
    shiftgen::Import import{.range = range, .clockRows = 5, .replaces = earlierImport(range, std::nullopt)};
    const QByteArray before = [&] {
        QFile file{clockFile};
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();

    expectAllOrNothing([&] { return srcImpPtud(ctx, import); });

    // The times stay as the clock gave them, without the seconds that a file's times gain. The
    // mark with direction 3 is not lost: it becomes a shift with ESTADO 0, a date alone as its
    // exit, and its reason.
    EXPECT_EQ(
        rows<Ptud>("EMPLEADO, FCH_PRG, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, ESTADO, SUC_CIA, OBSERVACIONES"),
        (Lines{"1, 2026-03-02, 2026-03-02 08:00, 2026-03-02 17:00, 1, B01, ",
               "2, 2026-03-02, 2026-03-02 09:00, 2026-03-02, 0, B01, 18 -  Este Registro t00aaa no contiene "
               "Codigo de entrada ni salida valida"}));
    EXPECT_THAT(traceLines(), Contains(Has(" Para el empleado 2 QPTUD:FCH_PRG_DATE 20260302")));
    QFile file{clockFile};
    file.open(QIODevice::ReadOnly);
    EXPECT_EQ(file.readAll(), before);

    ctx.glo.ownerT07 = path("ninguno.db");
    EXPECT_EQ(srcImpPtud(ctx, import), Outcome::Failed);
    EXPECT_THAT(desktop.captioned, Contains("Atencion: TABLA DE Importacion nativa T07, no existe"));
}

// Read again through the process host, the clock's marks that the range holds are refused as a file's are.
TEST_P(ClockTableImport, TheHostRefusesTheClocksMarksThatTheRangeHolds) {
    // The same call is made twice without --yes, so the rows of the first run are kept and the
    // second finds its own marks among them.
    const QStringList arguments{"SRCIMPPTUD", "2026-03-01",
                                "2026-03-15", "0",
                                "",           "5",
                                "--set",      "GLO:ImpNativa=1",
                                "--set",      "GLO:OWNERT07=" + clockFile,
                                "--set",      "VRT:DESTINO=Archivo",
                                "--set",      "VRT:TMPFILE=" + path("informe")};
    const Finished first = call(arguments + period);
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    const Lines imported = rows<Ptud>("EMPLEADO, HORA_ENTRADA_LQ, HORA_SALIDA_LQ");
    ASSERT_EQ(imported.size(), 2);
    const Finished again = call(arguments + period);
    EXPECT_EQ(again.status, 1);
    EXPECT_THAT(again.err,
                Has("Las marcas de la tabla T07aaa ya fueron importadas en ese rango: el turno del "
                    "02/03/2026 del empleado 1 ya está grabado"));
    EXPECT_EQ(rows<Ptud>("EMPLEADO, HORA_ENTRADA_LQ, HORA_SALIDA_LQ"), imported);
}

// A clock's table that cannot be opened is told in the window's words on both doors, and ends the run
// before anything is asked or deleted.
TEST_P(ClockTableImport, BothDoorsRefuseAClockTableThatCannotBeOpened) {
    const QString absent = path("ninguno.db");
    configure("Qarv:ImpNativa", "1");
    configure("Qarv:OWNERT07", absent);
    // This row would be lost if a door deleted the range's shifts before trying to open the
    // clock's database.
    insert<Ptud>(shiftColumns, {"1, 2026-03-02, 2026-03-02 07:00, 2026-03-02 15:00, 1, "});
    const Lines earlier = shifts();
    const QString said = "Atencion " + absent + ": TABLA DE Importacion nativa T07aaa, no existe";

    const Finished host = call(QStringList{"SRCIMPPTUD", "2026-03-01", "2026-03-15", "0", "", "0", "--set",
                                           "VRT:DESTINO=Archivo", "--set", "VRT:TMPFILE=" + path("informe")} +
                               period);
    EXPECT_EQ(host.status, 1);
    const Lines told = host.err.trimmed().split(u'\n');
    EXPECT_EQ(told.first(), said) << host.err.toStdString();
    EXPECT_EQ(told.size(), 2) << host.err.toStdString();
    EXPECT_EQ(shifts(), earlier);

    desktop.hasUser = true;
    // The script types neither policy nor file. The one message expected concerns the clock's
    // table, so neither of the two is missed when the clock is the source.
    ctx.glo.setPeriod({"01", "PL", "2026", "03", "01"});
    drive([&] { shiftgen::winGenPtud(ctx, Request::None); },
          [&](Screen& window) {
              window.choose("?GLO:BORRA", "Si");
              window.click("?OkButton");
              window.click("?Close");
          });
    EXPECT_EQ(desktop.captioned, Lines{said});
    EXPECT_EQ(desktop.stops.size(), 1);
    EXPECT_THAT(desktop.questions, IsEmpty());
    EXPECT_EQ(shifts(), earlier);
    EXPECT_FALSE(QFile::exists(path("informe.ozt")));
}

// Another program may write into its own table a date and time that no clock gives, or a date alone.
TEST_P(ClockTableImport, ReportsTheRowsWhoseTimeCannotBeReadAndTakesThemNowhere) {
    const QString file = path("otro-reloj.db");
    {
        // The inner block closes this connection before the import opens the same file.
        db::Connection other{file, db::Access::Create};
        db::Transaction tx{other};
        // F1 is plain TEXT here, so it can hold 25:75 or a date without a time. The rows are
        // therefore written as SQL and not as T07aaa values.
        other.execute(
            db::Sql{"CREATE TABLE T07aaa (ID INTEGER PRIMARY KEY, F0 REAL, F1 TEXT, F2 INTEGER, F3 "
                    "INTEGER, F4 TEXT)"});
        for (const char* row : {"1, '2026-03-02 08:00', 1", "1, '2026-03-02 25:75', 2", "1, '2026-03-03', 1",
                                "1, '2026-03-02 17:00', 2"})
            other.execute(db::Sql{QString{"INSERT INTO T07aaa (F0, F1, F2) VALUES ("} + row + ")"});
        tx.commit();
    }
    ctx.glo.ownerT07 = file;
    const DateRange range{day("2026-03-01"), day("2026-03-15")};
    ctx.glo.filtroT07 = clockFilter(range, Picture{"@D12"}, {});
    EXPECT_EQ(
        srcImpPtud(ctx, {.range = range, .clockRows = 4, .replaces = earlierImport(range, std::nullopt)}),
        Outcome::Done);
    // The entry of 08:00 pairs with the exit of 17:00, although the unreadable exit was stored
    // between them.
    EXPECT_EQ(rows<Ptud>("EMPLEADO, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, ESTADO"),
              Lines{"1, 2026-03-02 08:00, 2026-03-02 17:00, 1"});
    // The numbers follow the order of the moments, not that of insertion: 08:00 is 1, 17:00 is 2,
    // 25:75 is 3 and the bare 3 March is 4. The day can still be read in both rejected rows, so it
    // is reported.
    EXPECT_EQ(report(), (Lines{"000000000000003, Revise Nro de Regis,00000003,02.03.2026,No Conformado,",
                               "000000000000004, Revise Nro de Regis,00000004,03.03.2026,No Conformado,"}));
}

}  // namespace
}  // namespace qarv::test
