/*
 * Checks how captured marks (entries, exits, lunches and overtime) are paired into shift rows, and
 * what happens to earlier rows when a day or a period is generated again. Most tests insert marks,
 * call shiftgen::srcImpPtudPtux through the fixture's helpers and compare the rows in PTUD. Others
 * go through the windows or the process host, which must agree on what they refuse. What may be
 * deleted first is decided by a Replacement worked out before the run; without one the run only
 * adds rows.
 */
#include "marks/daily_marks_report.h"
#include "shiftgen/captured_generation.h"
#include "shiftgen/ui/captured_marks_windows.h"
#include "suite/vrt55/users.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using shiftgen::CapturedGeneration;
using testing::Contains;

constexpr auto markColumns = "EMPLEADO, FCH_PRG, TIPO_MOV, CCOSTO, TIPO_REG, USUARIO, USR_AUTORIZA, HORARIO";
constexpr auto shiftColumns =
    "EMPLEADO, FCH_PRG, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, MANUAL, HORARIO, PROYECTO, "
    "CCOSTO, ORIGEN, USR_MDF, USR_AUTORIZA, ESTADO";

// E1 works days under D1, and E2 nights under N1. Both belong to the cost centre CC.
class CapturedMarks : public OnEachEngine {
protected:
    // E1 and E2 have their own project PE and cost centre CC, so a row with these values shows
    // that the mark gave no project.
    CapturedMarks() {
        insert<Emp>("EMPLEADO, APELLIDO, HORARIO, CCOSTO, PROYECTO",
                    {"E1, Peña, D1, CC, PE", "E2, Díaz, N1, CC, PE"});
        insert<Hor>("HORARIO, H_INI, H_FIN", {"D1, 08:00, 17:00", "N1, 22:00, 06:00", "T2, 14:00, 22:00"});
        // By default the tests run with nobody at the desktop and with output sent to a file.
        // Tests that drive a window switch the user on themselves.
        desktop.hasUser = false;
        ctx.vrt.destino = "archivo";
    }

    // Each mark: employee, date and time, kind, then the columns that follow, which may be left out.
    void marks(const Lines& lines) {
        Lines full;
        // Every row needs 8 values and so 7 commas. "E1, 2026-03-02 08:00, E, P1" has 3 and gets 4
        // more, which leaves the remaining columns blank.
        for (const QString& line : lines) full += line + QString(", ").repeated(7 - line.count(u','));
        insert<Ptux>(markColumns, full);
    }

    // The second field of the request switches the trace on. An empty Replacement means that
    // nothing is deleted beforehand.
    Outcome generate(DateRange range, const QString& type = {}, std::optional<shiftgen::Replacement> r = {}) {
        return shiftgen::srcImpPtudPtux(ctx, CapturedGeneration{range, false, {}, type, std::move(r)});
    }
    Outcome generateDay(const QString& date, const QString& type = "Todas") {
        const DateRange range{day(date), day(date)};
        // The replacement is worked out for the same range and kind as the run, so the rows
        // removed are those that the run is about to write again.
        return generate(range, type, shiftgen::dayReplacement(ctx, range, type));
    }

    Lines shifts(
        const QString& columns = "FCH_PRG, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, MANUAL, PROYECTO, CCOSTO") {
        return rows<Ptud>(columns, "EMPLEADO, HORA_ENTRADA_LQ, HORA_SALIDA_LQ");
    }
    Lines report() { return readLines(path("informe.ozt")); }

    // The payroll and the fortnight that the process host names.
    QStringList hostPeriod() {
        // Besides returning the arguments, this inserts the payroll and its period. Tests
        // therefore call it once and keep the list, instead of calling it for each run.
        add(Nom{"01", "PL", "Planta"});
        insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, FCH_INI_TUR, FCH_FIN_TUR",
                    {"01, PL, 2026, 03, 01, 2026-03-01, 2026-03-15"});
        return {"--set", "GLO:TIPO_NOM=01", "--set", "GLO:CLASE_NOM=PL", "--set", "GLO:ANO=2026",
                "--set", "GLO:MES=03",      "--set", "GLO:PRD=01"};
    }
};
QARV_ON_EACH_ENGINE(CapturedMarks);

// One scenario: settings as KEY=value, marks in the short form that marks() accepts, and the rows
// expected in the default columns of shifts().
struct Case {
    const char* name;
    Lines settings;
    Lines marks;
    Lines shifts;
};

TEST_P(CapturedMarks, LunchOvertimeAndMultipleEntriesMakeTheirPairs) {
    // A lunch mark ends one pair and opens the next. With 60 minutes, 12:00 gives a second entry
    // at 13:00:00.010, and 23:30 gives 00:30:00.020 under the next day's date. Without minutes the
    // second pair starts at 12:00 itself. Seconds of a mark are dropped, so 08:00:40 becomes
    // 08:00. A mark's project also serves as the cost centre, cut to six characters: ABCDEFGH
    // gives ABCDEF. Without a project both come from the employee.
    const std::vector<Case> cases{
        {"lunch of an hour",
         {"PTUX:TIEMPOALM=60"},
         {"E1, 2026-03-02 08:00:40, E, P1", "E1, 2026-03-02 12:00, A", "E1, 2026-03-02 17:00, S"},
         {"2026-03-02, 2026-03-02 08:00, 2026-03-02 12:00, , P1, P1",
          "2026-03-02, 2026-03-02 13:00:00.010, 2026-03-02 17:00, , P1, P1"}},
        {"lunch without minutes",
         {},
         {"E1, 2026-03-02 08:00, E", "E1, 2026-03-02 12:00, A", "E1, 2026-03-02 17:00, S"},
         {"2026-03-02, 2026-03-02 08:00, 2026-03-02 12:00, , PE, CC",
          "2026-03-02, 2026-03-02 12:00, 2026-03-02 17:00, , PE, CC"}},
        {"lunch before midnight",
         {"PTUX:TIEMPOALM=60"},
         {"E2, 2026-03-02 18:00, E", "E2, 2026-03-02 23:30, A", "E2, 2026-03-03 02:00, S"},
         {"2026-03-02, 2026-03-02 18:00, 2026-03-02 23:30, , PE, CC",
          "2026-03-03, 2026-03-03 00:30:00.020, 2026-03-03 02:00, , PE, CC"}},
        {"overtime after the exit",
         {},
         {"E1, 2026-03-02 08:00, E", "E1, 2026-03-02 17:00, S",
          "E1, 2026-03-02 17:00, H, , MANUAL, ana, jefe", "E1, 2026-03-02 19:00, S"},
         {"2026-03-02, 2026-03-02 08:00, 2026-03-02 17:00, , PE, CC",
          "2026-03-02, 2026-03-02 17:00, 2026-03-02 19:00, H, PE, CC"}},
        {"overtime straight after an entry, with multiple entries",
         {"PTUX:MULTENTRADA=S"},
         {"E1, 2026-03-02 08:00, E, P1", "E1, 2026-03-02 17:00, H, P2", "E1, 2026-03-02 19:00, S"},
         {"2026-03-02, 2026-03-02 08:00, 2026-03-02 17:00, , P1, P1",
          "2026-03-02, 2026-03-02 17:00, 2026-03-02 19:00, H, P2, P2"}},
        {"multiple entries",
         {"PTUX:MULTENTRADA=S"},
         {"E1, 2026-03-02 08:00, E, P1", "E1, 2026-03-02 12:00, E, P2", "E1, 2026-03-02 17:00, S"},
         {"2026-03-02, 2026-03-02 08:00, 2026-03-02 12:00, , P1, P1",
          "2026-03-02, 2026-03-02 12:00, 2026-03-02 17:00, , P2, P2"}},
        {"two entries without multiple entries",
         {},
         {"E1, 2026-03-02 08:00, E, P1", "E1, 2026-03-02 12:00, E, P2", "E1, 2026-03-02 17:00, S"},
         {"2026-03-02, 2026-03-02 08:00, , , P1, P1",
          "2026-03-02, 2026-03-02 12:00, 2026-03-02 17:00, , P2, P2"}},
        {"night shift, and a project too long for a cost centre",
         {},
         {"E2, 2026-03-02 22:00, E, ABCDEFGH", "E2, 2026-03-03 06:00, S"},
         {"2026-03-02, 2026-03-02 22:00, 2026-03-03 06:00, , ABCDEFGH, ABCDEF"}},
        {"an exit alone on the day after takes the employee's project; on the day itself it closes an earlier shift",
         {},
         {"E1, 2026-03-02 17:00, S, P1", "E1, 2026-03-03 17:00, S, P1"},
         {"2026-03-03, 2026-03-03, 2026-03-03 17:00, , PE, CC"}},
        {"the project of one employee is not the next one's",
         {},
         {"E1, 2026-03-02 08:00, E, P1", "E1, 2026-03-02 12:00, A", "E2, 2026-03-02 12:00, A",
          "E2, 2026-03-02 17:00, S"},
         {"2026-03-02, 2026-03-02 08:00, 2026-03-02 12:00, , P1, P1",
          "2026-03-02, 2026-03-02 12:00, , , P1, P1",
          "2026-03-02, 2026-03-02 12:00, 2026-03-02 17:00, , PE, CC"}},
        {"special night schedule",
         {"PTUX:HORARIOESP=N1"},
         {"E2, 2026-03-02 01:30, E", "E2, 2026-03-02 05:00, S", "E2, 2026-03-02 07:00, E",
          "E2, 2026-03-02 09:00, S"},
         {"2026-03-01, 2026-03-02 01:30, 2026-03-02 05:00, , PE, CC",
          "2026-03-02, 2026-03-02 07:00, 2026-03-02 09:00, , PE, CC"}},
        {"other kinds are known by their first letter, keep the project in hand, and make a pair only as an "
         "entry or an exit",
         {},
         {"E1, 2026-03-02 08:00, EN, P1", "E1, 2026-03-02 12:00, s1", "E1, 2026-03-02 13:00, 1X",
          "E1, 2026-03-02 14:00, H", "E1, 2026-03-02 16:00, S"},
         {"2026-03-02, 2026-03-02 08:00, 2026-03-02 12:00, , PE, CC",
          "2026-03-02, 2026-03-02 14:00, 2026-03-02 16:00, H, PE, CC"}},
        {"unknown employees and kinds are passed over",
         {},
         {"X9, 2026-03-02 08:00, E", "E1, 2026-03-02 08:00, E", "E1, 2026-03-02 10:00, X",
          "E1, 2026-03-02 11:00, 03", "E1, 2026-03-02 12:00, S"},
         {"2026-03-02, 2026-03-02 08:00, 2026-03-02 12:00, , PE, CC"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case starts without marks, rows or settings. A lunch length left by the first case
        // would otherwise change the second, which expects none.
        sql("DELETE FROM PTUX");
        sql("DELETE FROM PTUD");
        sql("DELETE FROM VSV");
        for (const QString& setting : each.settings)
            configure(setting.section('=', 0, 0), setting.section('=', 1));
        marks(each.marks);
        // The run covers 2 March alone, yet exits on the morning of the 3rd are still found, as
        // the night shift and the lunch before midnight require.
        EXPECT_EQ(generateDay("2026-03-02"), Outcome::Done);
        EXPECT_EQ(shifts(), each.shifts);
    }

    // Only "S" switches multiple entries on, but the trace gives the setting as it was read.
    configure("PTUX:MULTENTRADA", "s");
    shiftgen::srcImpPtudPtux(ctx, CapturedGeneration{{day("2026-03-02"), day("2026-03-02")}, true});
    EXPECT_THAT(traceLines(), Contains(Has(" PTUX:CCOSTO  LOC:MULTENT s")));
}

// The employees' marks may be read a block of employees at a time: more employees than fill a block, whose
// marks, about the boundary between two blocks, are named in other cases and with trailing blanks, must pair
// as when they are read at once in a trace, in the same order of rows.
TEST_P(CapturedMarks, MarksReadByBlocksOfEmployeesPairAsWhenReadAtOnce) {
    Lines employees;
    // Together with the fixture's two employees this makes 1202. The marks sit at B0499 and B0500
    // and at B0999 and B1000.
    for (int i = 0; i < 1200; ++i) employees.push_back("B" + QString::number(i).rightJustified(4, u'0'));
    insert<Emp>("EMPLEADO", employees);
    marks({"B0499, 2026-03-02 08:00, E", "b0499, 2026-03-02 17:00, S", "B0500, 2026-03-02 08:00, E",
           "b0500, 2026-03-02 12:00, S", "B0500, 2026-03-02 13:00, E", "B0500, 2026-03-02 17:00, S",
           "ZZ9, 2026-03-02 08:00, E", "ZZ9, 2026-03-02 17:00, S", "E1, 2026-03-02 08:00, E",
           "E1, 2026-03-02 16:00, S", "B0999, 2026-03-02 09:00, E", "B1000, 2026-03-02 10:00, E",
           "b1000, 2026-03-02 11:00, S"});
    // Another program may leave the blanks where this one takes them away.
    ASSERT_TRUE(sqlOfAnotherProgram(
        "UPDATE PTUX SET EMPLEADO = 'b0500 ' WHERE TIPO_MOV = 'S' AND EMPLEADO = 'B0500'"));
    // Sorted by row number, so this is the order of writing, by employee and then by time, and not
    // the order in which the marks were inserted. ZZ9 is not an employee and gets no row.
    const Lines expected{
        "B0499, 2026-03-02 08:00, 2026-03-02 17:00", "B0500, 2026-03-02 08:00, 2026-03-02 12:00",
        "B0500, 2026-03-02 13:00, 2026-03-02 17:00", "B0999, 2026-03-02 09:00, ",
        "B1000, 2026-03-02 10:00, 2026-03-02 11:00", "E1, 2026-03-02 08:00, 2026-03-02 16:00"};
    for (const bool traced : {false, true}) {
        SCOPED_TRACE(traced ? "traced" : "untraced");
        // No replacement is passed below, so the rows of the first round have to be removed here,
        // or they would still be there in the second.
        sql("DELETE FROM PTUD");
        sql("DELETE FROM PTUR");
        const DateRange range{day("2026-03-02"), day("2026-03-02")};
        EXPECT_EQ(shiftgen::srcImpPtudPtux(ctx, CapturedGeneration{range, traced}), Outcome::Done);
        EXPECT_EQ(rows<Ptud>("EMPLEADO, HORA_ENTRADA_LQ, HORA_SALIDA_LQ", "CNSPTUD"), expected);
    }
    // The last round was traced, and there the unknown employee is at least named.
    EXPECT_THAT(traceLines(), Contains(Has("ZZ9")));
}

TEST_P(CapturedMarks, RowsTakeTheirScheduleAndUsersFromTheirOwnMarks) {
    // The first pair takes its schedule D1 from its mark, and the overtime takes T9. The marks of
    // 3 March name none.
    marks({"E1, 2026-03-02 08:00, E, , MARCACION, reloj, , D1", "E1, 2026-03-02 12:00, S, , MARCACION, reloj",
           "E1, 2026-03-02 13:00, H, , MANUAL, ana, jefe, T9", "E1, 2026-03-02 15:00, S, , MANUAL, ana",
           "E1, 2026-03-03 08:00, E", "E1, 2026-03-03 12:00, S"});
    // The schedule programmed for the day, T2, must win over D1, the employee's own.
    insert<Pthf>("EMPLEADO, FCH_PRG, HORARIO", {"E1, 2026-03-03, T2"});
    EXPECT_EQ(generate({day("2026-03-02"), day("2026-03-03")}), Outcome::Done);
    // Origin, user and authoriser come from the mark that opens each pair, so the overtime carries
    // jefe although its exit names nobody.
    EXPECT_EQ(shifts("FCH_PRG, HORARIO, ORIGEN, USR_MDF, USR_AUTORIZA, MANUAL, ESTADO, CLASE_DIA"),
              (Lines{"2026-03-02, D1, MARCACION, reloj, , , 1, ", "2026-03-02, T9, MANUAL, ana, jefe, H, 1, ",
                     "2026-03-03, T2, , , , , 1, "}));
}

TEST_P(CapturedMarks, ADayGeneratedAgainLeavesTheSameRowsAndItsManualOnes) {
    marks({"E1, 2026-03-02 08:00, E, , MANUAL, ana", "E1, 2026-03-02 12:00, A, , MANUAL, ana",
           "E1, 2026-03-02 17:00, S, , MANUAL, ana", "E1, 2026-03-02 17:00, H, , MANUAL, ana, jefe",
           "E1, 2026-03-02 19:00, S, , MANUAL, ana", "E2, 2026-03-02 08:00, E, , MARCACION, reloj",
           "E2, 2026-03-02 16:00, S, , MARCACION, reloj"});
    // With 30 minutes the lunch mark at 12:00 opens the second pair at 12:30:00.010.
    configure("PTUX:TIEMPOALM", "30");
    // A corrected pair of the day before stays as it is.
    insert<Ptud>("EMPLEADO, FCH_PRG, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, MANUAL",
                 {"E1, 2026-03-01, 2026-03-01 09:00, 2026-03-01 10:00, 3"});

    // Joins the shift rows with the programming records, so one comparison covers both tables. E1
    // has three pairs on the day but a single record, because there is one record for each
    // employee and day.
    const auto written = [&] {
        return shifts("EMPLEADO, FCH_PRG, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, MANUAL") +
               rows<Ptur>("EMPLEADO, FCH_PRG");
    };
    expectAllOrNothing([&] { return generateDay("2026-03-02"); });
    const Lines first = written();
    EXPECT_EQ(first, (Lines{"E1, 2026-03-01, 2026-03-01 09:00, 2026-03-01 10:00, 3",
                            "E1, 2026-03-02, 2026-03-02 08:00, 2026-03-02 12:00, ",
                            "E1, 2026-03-02, 2026-03-02 12:30:00.010, 2026-03-02 17:00, ",
                            "E1, 2026-03-02, 2026-03-02 17:00, 2026-03-02 19:00, H",
                            "E2, 2026-03-02, 2026-03-02 08:00, 2026-03-02 16:00, ", "E1, 2026-03-02",
                            "E2, 2026-03-02"}));
    // The row of the day before hangs on no programming record, as it did.
    const auto unlinked = [&] {
        // Counts the rows whose programming record is missing or has another date, less the one
        // corrected row that never had a record. The result is 0 when every generated row is
        // linked, and -1 can also mean that the query gave no row.
        db::Query count = ctx.db.query(
            {"SELECT COUNT(*) FROM PTUD WHERE NOT EXISTS (SELECT 1 FROM PTUR WHERE PTUR.CNSPTUR = PTUD.CNSPTUR "
             "AND PTUR.FCH_PRG = PTUD.FCH_PRG)"});
        return count.next() ? count.integer(0) - 1 : -1;
    };
    EXPECT_EQ(unlinked(), 0);

    // The first run started without rows for the day. These two start from rows already written,
    // the manual overtime among them, and must neither double nor lose any.
    for (int again = 0; again < 2; ++again) generateDay("2026-03-02");
    EXPECT_EQ(written(), first);
    EXPECT_EQ(unlinked(), 0);

    // Only the user's own manual marks are generated again, and the clock's rows stay.
    sql("DELETE FROM PTUX WHERE EMPLEADO = 'E2'");
    // E2's marks are gone, so its row could not be written again if this run deleted it. Its
    // survival shows that the replacement keeps to the chosen kind, which here is given in lower
    // case.
    generateDay("2026-03-02", "manual");
    EXPECT_EQ(written(), first);
}

// Through the day's window, which keeps the manual rows of what it replaces, and through the process host,
// which replaces nothing.
TEST_P(CapturedMarks, AKeptRowHoldsBackOnlyThePairsItStandsForOnBothDoors) {
    // E1 has an ordinary pair and an overtime pair on the same day, so a kept row can hold back
    // one of them without the other.
    marks({"E1, 2026-03-02 08:00, E", "E1, 2026-03-02 12:00, S", "E1, 2026-03-02 17:00, H, , , , jefe",
           "E1, 2026-03-02 19:00, S", "E2, 2026-03-02 08:00, E", "E2, 2026-03-02 12:00, S"});
    const QStringList period = hostPeriod();
    for (const bool host : {false, true}) {
        SCOPED_TRACE(host ? "host" : "window");
        sql("DELETE FROM PTUD");
        // Both rows are manual and differ from what the marks would give: E1's overtime ends at
        // 18:00 instead of 19:00, and E2 enters at 07:00 instead of 08:00.
        insert<Ptud>("EMPLEADO, FCH_PRG, HORA_ENTRADA, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, MANUAL",
                     {"E1, 2026-03-02, 2026-03-02 17:00, 2026-03-02 17:00, 2026-03-02 18:00, H",
                      "E2, 2026-03-02, 2026-03-02 07:00, 2026-03-02 07:00, 2026-03-02 12:00, 1"});
        if (host)
            EXPECT_EQ(
                call(QStringList{"SRCIMPPTUD_PTUX", "2026-03-02", "2026-03-02", "0", "", "Todas", "--set",
                                 "VRT:DESTINO=Archivo", "--set", "VRT:TMPFILE=" + path("host")} +
                     period)
                    .status,
                0);
        else
            generateDay("2026-03-02");
        // E1's morning is generated, since no kept row covers it. Its overtime and E2's morning
        // are not, because the kept rows stand for them with their own times.
        EXPECT_EQ(
            shifts("EMPLEADO, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, MANUAL"),
            (Lines{"E1, 2026-03-02 08:00, 2026-03-02 12:00, ", "E1, 2026-03-02 17:00, 2026-03-02 18:00, H",
                   "E2, 2026-03-02 07:00, 2026-03-02 12:00, 1"}));
    }
}

TEST_P(CapturedMarks, ThePeriodReachesBackIntoTheEveningBefore) {
    configure("PTUX:REVFIANT", "S");
    // The mark at 20:59 is too early to be taken, while the one at 22:00 opens the night shift. At
    // the other end the entry at 21:00 on the last day is left for the next period, so the exit at
    // 22:00 stands alone.
    marks({"E2, 2026-03-01 20:59, E", "E2, 2026-03-01 22:00, E", "E2, 2026-03-02 06:00, S",
           "E2, 2026-03-03 21:00, E", "E2, 2026-03-03 22:00, S"});
    // Of these four only the row entered at 21:00 is replaced. The manual one stays, so does the
    // one from midday, and so does the one entered at 01:00, which is dated 1 March.
    insert<Ptud>("EMPLEADO, FCH_PRG, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, MANUAL",
                 {"E2, 2026-03-01, 2026-03-01 21:00, 2026-03-01 21:30, ",
                  "E1, 2026-03-01, 2026-03-01 10:00, 2026-03-01 11:00, 1",
                  "E2, 2026-03-01, 2026-03-01 12:00, 2026-03-01 13:00, ",
                  "E2, 2026-03-01, 2026-03-02 01:00, 2026-03-02 05:00, "});
    const DateRange period{day("2026-03-02"), day("2026-03-03")};
    expectAllOrNothing([&] { return generate(period, {}, shiftgen::periodReplacement(ctx, period, true)); });
    // The run is repeated over its own result, and the rows compared next must be the same as
    // after a single run.
    EXPECT_EQ(generate(period, {}, shiftgen::periodReplacement(ctx, period, true)), Outcome::Done);
    // The last row shows how an exit without an entry is stored: its entry is set to the start of
    // the day, 2026-03-03 at midnight.
    EXPECT_EQ(shifts(), (Lines{"2026-03-01, 2026-03-01 10:00, 2026-03-01 11:00, 1, , ",
                               "2026-03-01, 2026-03-01 12:00, 2026-03-01 13:00, , , ",
                               "2026-03-01, 2026-03-01 22:00, 2026-03-02 06:00, , PE, CC",
                               "2026-03-01, 2026-03-02 01:00, 2026-03-02 05:00, , , ",
                               "2026-03-03, 2026-03-03, 2026-03-03 22:00, , PE, CC"}));
    EXPECT_THAT(report(), Contains(Has("17 - NO ENTRO PERO SALIO")));
}

TEST_P(CapturedMarks, TheHostRunsItForARangeAndRefusesToGenerateItAgain) {
    // The marks that a user captures by hand are those of the account that runs the host.
    const QString user = suite::accountName();
    // One pair was captured by hand and the others by the clock, so the kind chosen decides which
    // employee gets rows.
    marks({"E1, 2026-03-02 08:00, E, , MANUAL, " + user, "E1, 2026-03-02 12:00, S, , MANUAL, " + user,
           "E2, 2026-03-02 08:00, E, , MARCACION, reloj", "E2, 2026-03-05 08:00, E, , MARCACION, reloj"});
    // A row of the same day that an import of a file wrote.
    insert<Ptud>("EMPLEADO, FCH_PRG, HORA_ENTRADA_LQ, OBSERVACIONES2",
                 {"E2, 2026-03-02, 2026-03-02 08:00, a.txt"});
    const QStringList period = hostPeriod();
    // Runs the process host with the given dates and kind. Without --yes a repeated generation
    // ends in a refusal; with it the run goes ahead.
    const auto generation = [&](const char* from, const char* to, const char* type, bool yes = false) {
        return call(QStringList{"SRCIMPPTUD_PTUX", from, to, "0", "", type, "--set", "VRT:DESTINO=Archivo",
                                "--set", "VRT:TMPFILE=" + path("host")} +
                    period + (yes ? QStringList{"--yes"} : QStringList{}));
    };
    const Finished done = generation("2026-03-02", "2026-03-02", "Marcaciones");
    EXPECT_EQ(done.status, 0) << done.err.toStdString();
    const auto generated = [&] { return shifts("EMPLEADO, FCH_PRG, HORA_ENTRADA_LQ, ORIGEN"); };
    const Lines once = generated();
    EXPECT_EQ(once,
              (Lines{"E2, 2026-03-02, 2026-03-02 08:00, ", "E2, 2026-03-02, 2026-03-02 08:00, MARCACION"}));
    // The host adds .ozt to the name it was given. E2 has an entry without an exit, which the
    // report lists as case 15.
    EXPECT_THAT(readLines(path("host.ozt")), Contains(Has("15 - ENTRO Y NO SALIO")));

    // Every kind that takes the same marks is refused; another kind, or another day, is generated.
    for (const char* type : {"Marcaciones", "Todas"}) {
        SCOPED_TRACE(type);
        // The range is wider than the day already generated. One day in common is enough for the
        // refusal.
        const Finished again = generation("2026-03-01", "2026-03-03", type);
        EXPECT_EQ(again.status, 1);
        EXPECT_THAT(again.err, Has("ya fueron generados"));
        EXPECT_EQ(generated(), once);
    }
    // Under --yes the rows of the kind go first, as the day's window deletes them, and come back the same.
    EXPECT_EQ(generation("2026-03-01", "2026-03-03", "Marcaciones", true).status, 0);
    EXPECT_EQ(generated(), once);
    // A day without marks is refused here as its window refuses it.
    const Finished nothing = generation("2026-03-10", "2026-03-10", "Todas");
    EXPECT_EQ(nothing.status, 1);
    EXPECT_THAT(nothing.err, Has("No existe datos en la tabla de marcaciones para procesar"));
    // 2 March already has rows from the clock, but manual marks are a different set, so this run
    // is accepted and adds E1's row.
    EXPECT_EQ(generation("2026-03-02", "2026-03-02", "Manual").status, 0);
    EXPECT_EQ(generation("2026-03-05", "2026-03-05", "Marcaciones").status, 0);
    EXPECT_EQ(generated(),
              (Lines{"E1, 2026-03-02, 2026-03-02 08:00, MANUAL", "E2, 2026-03-02, 2026-03-02 08:00, ",
                     "E2, 2026-03-02, 2026-03-02 08:00, MARCACION",
                     "E2, 2026-03-05, 2026-03-05 08:00, MARCACION"}));
}

// The day's window and the process host check alike before they ask or delete: the payroll, the period and
// the marks of the day. Refused, neither asks nor deletes, and the host exits 1.
TEST_P(CapturedMarks, BothDoorsRefuseADayWithoutItsPayrollPeriodOrMarksBeforeAskingOrDeleting) {
    add(Nom{"01", "PL", "Planta"});
    insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, FCH_INI_TUR, FCH_FIN_TUR",
                {"01, PL, 2026, 03, 01, 2026-03-01, 2026-03-15"});
    marks({"E1, 2026-03-02 08:00, E", "E1, 2026-03-02 17:00, S"});
    // Rows that either door would replace once it went on.
    insert<Ptud>("EMPLEADO, FCH_PRG, HORA_ENTRADA_LQ, HORA_SALIDA_LQ",
                 {"E1, 2026-03-02, 2026-03-02 07:00, 2026-03-02 15:00",
                  "E2, 2026-03-10, 2026-03-10 07:00, 2026-03-10 15:00"});
    // Taken before either door is tried, so the comparison at the end of each case shows that
    // nothing was deleted.
    const Lines earlier = shifts();
    const QString fields = "Atencion: Indique Campos de la Ventana";
    const QString noPeriod = "Atencion: periodo No encontrado";
    struct Case {
        const char* what;
        Lines period;
        const char* date;
        Lines said;
    };
    // The checks build on each other. Without a payroll no period can be found and the fields are
    // incomplete, which gives three messages; a wrong period gives the last two. Only when both
    // are right are the marks looked for.
    const std::vector<Case> cases{
        {"no payroll",
         {"", "", "2026", "03", "01"},
         "2026-03-02",
         {"Atencion: NOMINA No encontrada", noPeriod, fields}},
        {"no such period", {"01", "PL", "2026", "03", "09"}, "2026-03-02", {noPeriod, fields}},
        {"no marks that day",
         {"01", "PL", "2026", "03", "01"},
         "2026-03-10",
         {"Revise: No existe datos en la tabla de marcaciones para procesar"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        QStringList arguments{"SRCIMPPTUD_PTUX",
                              test.date,
                              test.date,
                              "0",
                              "",
                              "Todas",
                              "--set",
                              "VRT:DESTINO=Archivo",
                              "--set",
                              "VRT:TMPFILE=" + path("host")};
        const char* names[] = {"GLO:TIPO_NOM", "GLO:CLASE_NOM", "GLO:ANO", "GLO:MES", "GLO:PRD"};
        // An empty value is left out of the arguments altogether, so the host sees a setting that
        // was never given.
        for (int i = 0; i < 5; ++i)
            if (!test.period[i].isEmpty()) arguments += {"--set", QString{names[i]} + "=" + test.period[i]};
        const Finished host = call(arguments);
        EXPECT_EQ(host.status, 1);
        // The host writes one message to a line. The window must show the same texts in the same
        // order, so a single list serves for both.
        EXPECT_EQ(host.err.trimmed().split(u'\n'), test.said) << host.err.toStdString();
        // No report may exist either, since the refusal has to come before the run begins.
        EXPECT_FALSE(QFile::exists(path("host.ozt")));

        // The window needs a user. What earlier cases left on the desktop is cleared, so only this
        // window's messages are counted.
        desktop.hasUser = true;
        desktop.captioned.clear();
        desktop.icons.clear();
        desktop.questions.clear();
        // A selection that names no period would open the period's selector as it is typed.
        ctx.glo.setPeriod({test.period[0], test.period[1], test.period[2], test.period[3], test.period[4]});
        ctx.glo.fecha_m = day(test.date);
        drive([&] { shiftgen::winGenPtudPtuxDia(ctx, Request::None, [] {}); },
              [&](Screen& window) {
                  window.choose("?GLO:TIPO_GEN", "Todas");
                  window.click("?OkButton");
              });
        desktop.hasUser = false;
        EXPECT_EQ(desktop.captioned, test.said);
        EXPECT_EQ(desktop.icons, std::vector(test.said.size(), Icon::Question));
        // A question here would mean that the window offered to replace rows before it had checked
        // that it could run.
        EXPECT_THAT(desktop.questions, IsEmpty());
        EXPECT_EQ(shifts(), earlier);
    }
}

TEST_P(CapturedMarks, ADayWithLunchAndOvertimeIsGeneratedTwiceFromTheWindowAndReported) {
    add(Nom{"01", "PL", "Planta"});
    insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, FCH_INI_TUR, FCH_FIN_TUR",
                {"01, PL, 2026, 03, 01, 2026-03-01, 2026-03-15"});
    // The fixture's employees belong to no payroll, and this test works with the payroll 01 PL.
    sql("UPDATE EMP SET TIPO_NOM = '01', CLASE_NOM = 'PL'");
    configure("PTUX:TIEMPOALM", "60");
    insert<Vsy>("ENVIO_TIEMPOS", {"TC"});
    // E2's only mark falls on 5 March, outside the day generated first. It appears only when the
    // whole period is taken.
    marks({"E1, 2026-03-02 08:00, E, , MANUAL, ana", "E1, 2026-03-02 12:00, A, , MANUAL, ana",
           "E1, 2026-03-02 17:00, S, , MANUAL, ana", "E1, 2026-03-02 17:00, H, , MANUAL, ana, jefe",
           "E1, 2026-03-02 19:00, S, , MANUAL, ana", "E2, 2026-03-05 08:00, E, , MANUAL, ana"});
    desktop.hasUser = true;
    ctx.vrt.destino.clear();
    const auto generated = [&] {
        return shifts("EMPLEADO, FCH_PRG, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, MANUAL");
    };
    Lines first;
    // The report that ?Informe prints is passed in as a callback, so the window itself need not
    // know it.
    drive([&] { shiftgen::winGenPtudPtuxDia(ctx, Request::None, [&] { marks::rptMarcacionDia(ctx); }); },
          [&](Screen& window) {
              typePeriod(window, "01", "PL", "2026", "03", "01");
              window.type("?GLO:FECHA_M", "02.03.2026");
              window.choose("?GLO:TIPO_GEN", "Manual");
              window.click("?OkButton", pressOk);
              first = generated();
              // The second press generates over the rows of the first. The lunch and overtime
              // pairs must come back unchanged and not twice.
              window.click("?OkButton", pressOk);
              EXPECT_EQ(generated(), first);
              window.click("?Informe", pressOk);
              EXPECT_THAT(traceLines(), Contains(Has("Para la Generacion del PTUD DEL PTUX "
                                                     "qarv:WinGenPTUD_PTUX 20.03.2026")));
              // The state browse begins a trace log of its own.
              window.click("?Consulta", [](Screen& browse) {
                  EXPECT_THAT(browse.rows("?LIST", 2), Contains("Sin Liquidar | E1"));
              });
              window.click("?Close");
          });
    // With 60 minutes of lunch the second pair opens at 13:00:00.010, and the overtime keeps its
    // H.
    EXPECT_EQ(first, (Lines{"E1, 2026-03-02, 2026-03-02 08:00, 2026-03-02 12:00, ",
                            "E1, 2026-03-02, 2026-03-02 13:00:00.010, 2026-03-02 17:00, ",
                            "E1, 2026-03-02, 2026-03-02 17:00, 2026-03-02 19:00, H"}));
    EXPECT_THAT(desktop.printed, Contains(Has("17:00 | 02.03.2026 | 19:00 | H")));

    // The period's window takes every mark of the period, and leaves the day's rows as they were.
    drive([&] { shiftgen::winGenPtudPtux(ctx, Request::None); },
          [&](Screen& window) { window.click("?OkButton", pressOk); });
    // E2 entered on 5 March and has no exit, so its row is written with the exit left empty.
    EXPECT_EQ(generated(), first + Lines{"E2, 2026-03-05, 2026-03-05 08:00, , "});
    first = generated();

    // A day without marks of the kind chosen changes nothing, and the window says so.
    drive([&] { shiftgen::winGenPtudPtuxDia(ctx, Request::None, [] {}); },
          [&](Screen& window) {
              window.type("?GLO:FECHA_M", "03.03.2026");
              window.click("?OkButton");
          });
    EXPECT_THAT(desktop.messages, Contains("No existe datos en la tabla de marcaciones para procesar"));
    EXPECT_EQ(generated(), first);
}

}  // namespace
}  // namespace qarv::test
