/*
 * Checks the two ways of filling the daily schedules, from each employee's default and from
 * rotation programmes, together with the queue of periods and the windows that start them. The
 * fixture's rows are shared by all the tests, and each test adds the defaults or programmes it
 * needs. The programme run works through the periods in ctx.glo.qcn, so that queue has to be
 * filled first, by queueNextOpenPeriod, by the window or directly. Results are read back from the
 * table, and messages from the desktop and the trace log.
 */
#include "schedules/schedule_generation.h"
#include "schedules/ui/generation_windows.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using testing::Contains;

// The five columns that identify a period, in the order in which a key such as 01PL20260202 joins
// them.
constexpr auto periodColumns = "TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO";

// E1 and E2 are in the payroll 01 PL, X1 in another. March's first half is open.
class ScheduleGeneration : public OnEachEngine {
protected:
    // E2 and X1 have neither shift nor schedule of their own, so a day can reach them only through
    // a default or a programme.
    ScheduleGeneration() {
        add(Nom{"01", "PL", "Planta"}, Hor{"MA", "Mañana"}, Hor{"NO", "Noche"}, Tur{"TM"}, Tur{"TN"});
        insert<Emp>("EMPLEADO, APELLIDO, TIPO_NOM, CLASE_NOM, TURNO, HORARIO",
                    {"E1, Peña, 01, PL, TM, MA", "E2, Díaz, 01, PL, , ", "X1, Otra, 02, AD, , "});
        // April is inserted before March, so taking the first row found would give the wrong next
        // period. March has two ranges, 03-01 to 03-15 as a period and 03-02 to 03-06 for shifts,
        // and the results tell which of them a run used.
        insert<Cpr>(
            QString{periodColumns} + ", DESCRIPCION, F_INI, F_FIN, FCH_INI_TUR, FCH_FIN_TUR, ESTADO_TUR",
            {"01, PL, 2026, 04, 01, Abril, 2026-04-01, 2026-04-15, 2026-04-01, 2026-04-15, ",
             "01, PL, 2026, 02, 02, Febrero, 2026-02-16, 2026-02-28, 2026-02-16, 2026-02-28, 1",
             "01, PL, 2026, 03, 01, Marzo, 2026-03-01, 2026-03-15, 2026-03-02, 2026-03-06, "});
        // Kept: outside the range, or of an employee of another payroll.
        insert<Pthf>("EMPLEADO, HORARIO, FCH_PRG", {"E1, NO, 2026-03-01", "E1, NO, 2026-03-03",
                                                    "E2, NO, 2026-03-07", "X1, NO, 2026-03-03"});
    }

    // Sorts by date before employee. The row number comes last, so two rows of one employee on one
    // day would still have a fixed order.
    Lines schedules() { return rows<Pthf>("EMPLEADO, FCH_PRG, HORARIO", "FCH_PRG, EMPLEADO, CNSPTHF"); }
};
QARV_ON_EACH_ENGINE(ScheduleGeneration);

TEST_P(ScheduleGeneration, DefaultSchedulesFillEveryDayOfTheRange) {
    // E2 gets no default, so nothing is written for it. X1 has one but belongs to another payroll,
    // so its NO of 03-03 must survive.
    add(Pth{"E1", "MA"}, Pth{"X1", "MA"});
    const DateRange range{day("2026-03-02"), day("2026-03-04")};

    // The class is given as "pl" while the payroll holds "PL", so the match must not depend on
    // case.
    expectAllOrNothing([&] { return schedules::generateFromDefaults(ctx, "01", "pl", range); });

    EXPECT_EQ(schedules(), (Lines{"E1, 2026-03-01, NO", "E1, 2026-03-02, MA", "E1, 2026-03-03, MA",
                                  "X1, 2026-03-03, NO", "E1, 2026-03-04, MA", "E2, 2026-03-07, NO"}));
    EXPECT_EQ(desktop.captioned, Lines{"Revise: Proceso terminado"});

    desktop.captioned.clear();
    // A range that ends before it starts writes and deletes nothing: the six rows remain, and the
    // run still reports that it finished.
    EXPECT_EQ(schedules::generateFromDefaults(ctx, "01", "PL", {range.to, range.from}), Outcome::Done);
    EXPECT_EQ(schedules().size(), 6);
    EXPECT_EQ(desktop.captioned, Lines{"Revise: Proceso terminado"});
}

TEST_P(ScheduleGeneration, TheNextOpenPeriodIsTheEarliestAfterTheOneGiven) {
    // A key is read as payroll type, class, year, month and period. The message for a period that
    // is not found repeats only the payroll and the period number, so 01PL20260401 is reported as
    // 01PL01.
    const struct {
        const char* given;
        const char* queued;
        const char* message;
    } cases[]{
        {"01PL20260202", "01, PL, 2026, 03, 01, Marzo, 2026-03-01, 2026-03-15", nullptr},
        {"01PL20260301", "01, PL, 2026, 04, 01, Abril, 2026-04-01, 2026-04-15", nullptr},
        {"01PL20260401", nullptr, " Revise Tabla CPRT : Nomina No encontrada 01PL01"},
        {"02AD20260101", nullptr, " Revise Tabla CPRT : Nomina No encontrada 02AD01"},
    };
    for (const auto& [given, queued, message] : cases) {
        SCOPED_TRACE(given);
        // Both lists grow with each call and have to be emptied, or a case would also see the
        // entries of the one before.
        ctx.glo.qcn.clear();
        desktop.captioned.clear();
        schedules::queueNextOpenPeriod(ctx, given);
        Lines found;
        // The queued entry carries the period's own dates, 03-01 to 03-15 for March, and not its
        // shift dates.
        for (const Qcn& q : ctx.glo.qcn)
            found += QStringList{q.tipo_nom, q.clase_nom,   q.ano,        q.mes,
                                 q.periodo,  q.descripcion, iso(q.f_ini), iso(q.f_fin)}
                         .join(", ");
        EXPECT_EQ(found, queued ? Lines{queued} : Lines{});
        EXPECT_EQ(desktop.captioned, message ? Lines{message} : Lines{});
    }
}

TEST_P(ScheduleGeneration, ProgrammesBecomeSchedulesOverThePeriodsTimeRange) {
    // E1 rotates two days of mornings and one of nights; E2 has a programme whose shift does not exist.
    insert<Ptu>("TIPO_PRO, EMPLEADO, CNS, TURNO, HORARIO, N_PER_T, TP_PER, F_INI, ESTADO",
                {QString{"T, E1, 1, TM, MA, 2, C, %1, "}.arg(day("2026-03-03").number()),
                 QString{"T, E1, 2, TN, NO, 2, C, %1, "}.arg(day("2026-03-05").number()),
                 "T, E1, 3, TN, NO, 1, , , A", "T, E2, 1, XX, MA, 0, , , ", "T, X1, 1, TM, MA, 0, , , "});
    // Given the second half of February, this queues March, the period that the run below works
    // on.
    schedules::queueNextOpenPeriod(ctx, "01PL20260202");
    configure("Qarv:DebugCierre", "0");
    configure("Qarv:DebugCierreE", "E1");

    expectAllOrNothing([&] { return schedules::generateFromProgrammes(ctx, {0, "E1"}); });

    // The cycle has 4 days and counts from 03-03 as 1. Places 0 to 2 are MA and place 3 is NO, so
    // 03-02 to 03-04 give MA, 03-05 gives NO and 03-06, back at place 0, gives MA. E1's old NO of
    // 03-03 is replaced, while its row of 03-01 lies outside the shift dates and stays.
    EXPECT_EQ(schedules(), (Lines{"E1, 2026-03-01, NO", "E1, 2026-03-02, MA", "E1, 2026-03-03, MA",
                                  "X1, 2026-03-03, NO", "E1, 2026-03-04, MA", "E1, 2026-03-05, NO",
                                  "E1, 2026-03-06, MA", "E2, 2026-03-07, NO"}));
    const Lines log = traceLines();
    EXPECT_EQ(log.front(),
              "Para el Proceso Dvtsi:WingenPTUD - Generacion de Programacion de Turnos a Tiempos "
              "20.03.2026");
    EXPECT_THAT(log, Contains("-- Inicia generando 20260301 PARA EMPLEADO E1"));
    EXPECT_THAT(log, Contains("--GRABANDO PTHF EMPLEADO E1 PTHF:FCH_PRG_DATE 06.03.2026 PTHF:HORARIO MA"));
    // The traced employee alone: debug lines stop after E1.
    EXPECT_THAT(log, testing::Not(Contains(Has("EMPLEADO E2"))));
    // After the run the session's current period is the one that was generated.
    EXPECT_EQ(comparePeriods(ctx.glo.period(), {"01", "PL", "2026", "03", "01"}), 0);
    EXPECT_THAT(desktop.documents, Contains(ctx.log.path()));
}

// A payroll larger than the run reads at once, whose names sort against their codes: each employee's days
// are written in the order of the names, and the traced employee's lines come in its turn.
TEST_P(ScheduleGeneration, ALargePayrollIsWrittenInTheOrderOfItsNames) {
    constexpr int many = 1234;
    const auto code = [](int i) { return QString{"B%1"}.arg(i, 4, 10, QChar{u'0'}); };
    Lines employees, programmes;
    for (int i = 0; i < many; ++i) {
        // Surnames count down as codes count up: B0000 is Z1234 and B1233 is Z0001. Sorting by
        // name therefore gives exactly the reverse of sorting by code.
        employees += code(i) + QString{", Z%1, 01, PL, TM, MA"}.arg(many - i, 4, 10, QChar{u'0'});
        programmes += "T, " + code(i) + ", 1, TM, " + (i % 2 ? "MA" : "NO") + ", 0, , , ";
    }
    insert<Emp>("EMPLEADO, APELLIDO, TIPO_NOM, CLASE_NOM, TURNO, HORARIO", employees);
    insert<Ptu>("TIPO_PRO, EMPLEADO, CNS, TURNO, HORARIO, N_PER_T, TP_PER, F_INI, ESTADO", programmes);
    // Only the key is queued, without dates. The run has to read the shift dates, 03-02 to 03-06,
    // from the period's row.
    ctx.glo.qcn = {Qcn{{"01", "PL", "2026", "03", "01"}}};

    EXPECT_EQ(schedules::generateFromProgrammes(ctx, {0, code(3)}), Outcome::Done);

    // Sorted by row number, the result shows the order of writing. The three rows that were kept
    // come first. E1's row of 03-03 is gone, because the range is cleared even for an employee
    // without a programme.
    Lines expected{"E1, 2026-03-01, NO", "E2, 2026-03-07, NO", "X1, 2026-03-03, NO"};
    for (int i = many - 1; i >= 0; --i)
        for (int d = 2; d <= 6; ++d)
            expected += code(i) + QString{", 2026-03-0%1, "}.arg(d) + (i % 2 ? "MA" : "NO");
    EXPECT_EQ(rows<Pthf>("EMPLEADO, FCH_PRG, HORARIO", "CNSPTHF"), expected);
    const Lines log = traceLines();
    EXPECT_THAT(log, Contains("-- Inicia generando 20260301 PARA EMPLEADO B0003"));
    EXPECT_THAT(log, Contains("--GRABANDO PTHF EMPLEADO B0003 PTHF:FCH_PRG_DATE 06.03.2026 PTHF:HORARIO MA"));
    // By name B0004 comes just before B0003 and B0002 just after, so these two checks cover both
    // edges of the traced employee's turn.
    EXPECT_THAT(log, testing::Not(Contains(Has("EMPLEADO B0004"))));
    EXPECT_THAT(log, testing::Not(Contains(Has("EMPLEADO B0002"))));
}

TEST_P(ScheduleGeneration, APeriodWithoutTimeDatesOrRowsIsReported) {
    // March loses the end of its shift dates. April keeps its dates but no employee has a
    // programme, and May has no row at all, so each queued period fails for a different reason and
    // the run still goes on to the next.
    sql("UPDATE CPR SET FCH_FIN_TUR = NULL WHERE MES = '03'");
    ctx.glo.qcn = {Qcn{{"01", "PL", "2026", "03", "01"}}, Qcn{{"01", "PL", "2026", "04", "01"}},
                   Qcn{{"01", "PL", "2026", "05", "01"}}};
    EXPECT_EQ(schedules::generateFromProgrammes(ctx, {}), Outcome::Done);
    // The first two lines are skipped, and the rest must follow the order of the queue.
    EXPECT_EQ(traceLines().mid(2),
              (Lines{" Para la nomina 01PL el Periodo 20260301 No tiene fechas de Turnos - Revise",
                     " Para la nomina 01PL Periodo 20260401 No se generaron Novedades",
                     " Para la nomina 01PL Periodo No encontrado  20260501"}));
    EXPECT_EQ(schedules().size(), 4);
}

TEST_P(ScheduleGeneration, TheProgrammeWindowAnswersCompletedOnlyAfterItsRun) {
    Response response{};
    configure("Qarv:DebugCierreE", "E1");
    drive([&] { response = schedules::winGenPtuf(ctx, Request::None, "01PL20260202"); },
          [&](Screen& window) {
              window.choose("?Sheet", "Variables");
              EXPECT_EQ(window.text("?LOC:DEBUGEMP"), "E1");
              window.choose("?Sheet", "Periodos");
              EXPECT_EQ(window.rows("?LIST1"), Lines{"01 | PL | 2026 | 03 | 01 | 0 | Marzo"});
              EXPECT_FALSE(window.visible("?Button2"));
              window.click("?Button4");
              EXPECT_TRUE(window.visible("?Button2"));
              EXPECT_FALSE(window.visible("?Button3"));
              window.click("?Button2", [&](Screen& dialog) {
                  dialog.type("?loc:tipo_nom", "01");
                  dialog.type("?loc:clase_nom", "PL");
                  dialog.fill("?loc:mes", "04");
                  dialog.fill("?loc:prd", "01");
                  dialog.type("?loc:ano", "2026");
                  dialog.click("?Button5");
              });
              // The period typed in the dialog is now the only one in the list, so the run that
              // follows is for April and not for March.
              EXPECT_EQ(window.rows("?LIST1", 4), Lines{"01 | PL | 2026 | 04"});
              window.click("?Button3");
          });
    EXPECT_EQ(response, Response::Completed);

    // The same variable is assigned again, so a Completed left over from the first window cannot
    // pass for this answer.
    drive([&] { response = schedules::winGenPtuf(ctx, Request::None, "01PL20260202"); }, pressCancel);
    EXPECT_EQ(response, Response::Cancelled);
}

TEST_P(ScheduleGeneration, TheDefaultsWindowTakesThePeriodsDates) {
    add(Pth{"E2", "NO"});
    drive([&] { schedules::winGenPthf(ctx, Request::None); },
          [&](Screen& window) {
              window.click("?Button4");
              EXPECT_EQ(desktop.captioned, Lines{"Revise: Faltan parametros por definir"});
              EXPECT_EQ(window.focused(), "?GLO:F_1");
              window.type("?GLO:TIPO_NOM", "01");
              window.type("?GLO:CLASE_NOM", "PL");
              window.type("?GLO:MES", "03");
              window.type("?GLO:PRD", "01");
              window.type("?GLO:ANO", "2026");
              // The end date offered is that of the period, 15 March, and not that of its shifts,
              // 6 March. It can be changed before the run, here to 2 March.
              EXPECT_EQ(window.text("?GLO:F_2"), "15.03.2026");
              window.fill("?GLO:F_2", "02.03.2026");
              window.click("?Button4");
          });
    // E2 gets its default on 03-01 and 03-02. E1 has none, yet its row of 03-01 goes, since the
    // range is cleared for the whole payroll before it is filled.
    EXPECT_EQ(
        rows<Pthf>("EMPLEADO, FCH_PRG", "FCH_PRG, EMPLEADO"),
        (Lines{"E2, 2026-03-01", "E2, 2026-03-02", "E1, 2026-03-03", "X1, 2026-03-03", "E2, 2026-03-07"}));
}

}  // namespace
}  // namespace qarv::test
