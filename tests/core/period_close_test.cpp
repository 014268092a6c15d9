/*
 * Runs the two period closes, TiemposClose and TiempTudClose, against a small payroll and checks
 * what each leaves in the tables, the trace log and the recorded messages. The Close fixture loads
 * the rows, and its helpers run a close and read the tables back as text lines. Faults, deletions
 * and rival users are staged through ctx.db.onStatement, which sees a statement as it is sent and
 * can throw in its place, and through desktop, which stands for the user. Later tests go through
 * the windows, the process host and four processes at once. Rows persist between closes within a
 * test, so a test that repeats a close first puts them back.
 */
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "core/period_close.h"
#include "core/ui/period_close_window.h"
#include "schedules/ui/generation_windows.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using Ending = core::TiemposClose::Ending;
using testing::Contains;

// Key columns shared by the CPR, CPRT and PTLQ inserts; a caller appends its own columns, starting
// with a comma.
constexpr auto periodColumns = "TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO";
// The period that most closes here work on: the first of the two March periods in the fixture.
const PeriodKey march{"01", "PL", "2026", "03", "01"};

// The parameter that a caller of CIERRETIEMPOS gives.
QString named(const QString& location = "NORTE", const QString& period = "20260301") {
    // The layout is by position: type and class take four characters each, then year, month and
    // period as eight digits, the location padded to 20, and 21 blanks. A shorter location without
    // its padding would shift whatever follows it.
    return "01  PL  " + period + location.leftJustified(20) + QString{21, u' '};
}

// Adapts winGenPtuf to the callback type that TiempTudClose and its window take for their
// generation step, so that a test can pass the real window or a lambda of its own.
core::GenerationWindow schedulesWindow() {
    return [](Context& context, const QString& period) {
        return schedules::winGenPtuf(context, Request::None, period);
    };
}

// E1 and E2 are in the payroll 01 PL, E3 in another; the first half of March has liquidation lines.
class Close : public OnEachEngine {
protected:
    Close() {
        add(Nom{"01", "PL", "Planta"}, Hor{"MA", "Mañana", at("08:00"), at("16:00")},
            Hor{"NO", "Noche", at("22:00"), at("06:00")});
        // The turn dates of the second period end on the 17th although the period itself runs to
        // the 31st. The rotation follows the turn dates, so it writes two days per employee and
        // the expected lists stay short.
        insert<Cpr>(QString{periodColumns} + ", F_INI, F_FIN, FCH_INI_TUR, FCH_FIN_TUR",
                    {"01, PL, 2026, 03, 01, 2026-03-01, 2026-03-15, 2026-03-01, 2026-03-15",
                     "01, PL, 2026, 03, 02, 2026-03-16, 2026-03-31, 2026-03-16, 2026-03-17"});
        insert<Cprt>(QString{periodColumns} + ", INDICE, CODIGO, FCH_INI_TUR, FCH_FIN_TUR",
                     {"01, PL, 2026, 03, 01, UBICACION, NORTE, 2026-03-02, 2026-03-14",
                      "01, PL, 2026, 03, 01, UBICACION, SUR, 2026-03-02, 2026-03-14"});
        insert<Emp>("EMPLEADO, APELLIDO, TIPO_NOM, CLASE_NOM, HORARIO",
                    {"E1, Peña, 01, PL, MA", "E2, Díaz, 01, PL, NO", "E3, Ríos, 02, AD, MA"});
        // The rows are numbered 1 to 5 in CNSPTUD, and tests address them by that number. Row 3
        // lies in February. Row 4 has E2 under payroll 02 AD and row 5 has E3 under 01 PL, both
        // unlike the employee's own payroll, which tells apart a close that goes by the row from
        // one that goes by the employee.
        insert<Ptud>(
            "EMPLEADO, TIPO_NOM, CLASE_NOM, FCH_PRG, HORA_ENTRADA, ESTADO, MANUAL, UBICACION, CCOSTO, "
            "HORARIO, LABOR",
            {"E1, 01, PL, 2026-03-03, 2026-03-03 08:00, 1, 3, NORTE, CN1, MA, L1",
             "E1, 01, PL, 2026-03-04, 2026-03-04 08:00, 0, 4, NORTE, CN2, NO, L2",
             "E2, 01, PL, 2026-02-10, , 1, 3, SUR, CS, MA, ",
             "E2, 02, AD, 2026-03-05, 2026-03-05 08:00, 1, 4, NORTE, CN3, MA, L3",
             "E3, 01, PL, 2026-03-05, 2026-03-05 22:00, 1, 3, , , , "});
        // E1's later line is inserted first, so a refresh that took the last inserted line instead
        // of the latest F_NOVEDAD would give CC1 and not CC2. X9 has lines but no employee record.
        insert<Ptlq>(QString{periodColumns} + ", EMPLEADO, F_NOVEDAD, CCOSTO, TURNO, HORARIO",
                     {"01, PL, 2026, 03, 01, E1, 2026-03-05, CC2, T2, NO",
                      "01, PL, 2026, 03, 01, E1, 2026-03-03, CC1, T1, MA",
                      "01, PL, 2026, 03, 01, E2, 2026-03-04, CC3, T3, MA",
                      "01, PL, 2026, 03, 01, X9, 2026-03-04, CC9, T9, MA"});
        configure("Qarv:CHGEstructura", "CCOSTO");
        configure("Dvtsi:WingenPTUD", "N");
    }

    // With an empty parameter the close runs on march, as if the key had been typed; otherwise it
    // runs on the key that the close itself parsed from the parameter, so the parsing is tested
    // too.
    Ending tiempos(const QString& parameter = {}) {
        core::TiemposClose close{ctx, parameter};
        return close.run(parameter.isEmpty() ? march : close.input().key);
    }

    // The parameter here is written without the blanks that named() puts in. An empty generation
    // will do as long as the setting under test does not open a generation window.
    core::TiempTudClose::Ending tiempTud(core::GenerationWindow generation = {}) {
        core::TiempTudClose close{ctx, "01PL20260301NORTE", std::move(generation)};
        return close.run(march);
    }

    // Takes the five fixture rows in the order of CNSPTUD; records that a rotation adds have
    // higher numbers and are left to rotation().
    Lines manuals() { return rows<Ptud>("MANUAL", "CNSPTUD").mid(0, 5); }
    // Reads the first CPR row, which is the first half of March. A test that deletes that row
    // cannot use this to check it.
    QString periodState() { return rows<Cpr>("ESTADO_TUR").front(); }
    Lines calendars() { return rows<Cprt>("CODIGO, ESTADO_TUR", "CNSCPRT"); }
    Lines employees() { return rows<Emp>("EMPLEADO, CCOSTO, TURNO, HORARIO, UBICACION, LABOR"); }
    // Skips the five fixture rows, so the result is what the rotation wrote. If a test deleted one
    // of those five, this would drop a rotation record in its place.
    Lines rotation() { return rows<Ptud>("EMPLEADO, FCH_PRG, HORARIO, TIPO_PGR", "CNSPTUD").mid(5); }

    // Each line reads EMPLEADO, CCOSTO, TURNO, HORARIO, UBICACION, LABOR, as in employees().
    const Lines unchanged{"E1, , , MA, , ", "E2, , , NO, , ", "E3, , , MA, , "};
    // E1 takes the values of its line of 5 March, E2 those of its single line, and E3, which has
    // no line, keeps what it had.
    const Lines fromLines{"E1, CC2, T2, NO, , ", "E2, CC3, T3, MA, , ", "E3, , , MA, , "};
};
QARV_ON_EACH_ENGINE(Close);

TEST_P(Close, CierreTiemposFollowsItsModeAndSettings) {
    // One row per run of CIERRETIEMPOS: the two settings, an optional statement run beforehand,
    // and the state expected afterwards. With N, rows 1, 2 and 5 move from 3 to 5 or from 4 to 6,
    // because they are of payroll 01 PL and in the period; row 3 is out by date and row 4 by
    // payroll.
    const struct {
        const char* name;
        // N takes the path through the liquidation and the period's own calendar; E refreshes the
        // employees but moves no record and closes nothing; S goes to the time calendar of a
        // location and runs the rotation. The lower-case n in the second case must work like N.
        const char* wingen;
        // Compared without regard to case or trailing blanks, but as a whole: "ccosto  " still
        // reaches the check for liquidation lines, while "CCOSTOS" leaves the employees as they
        // were and the close goes on.
        const char* chg;
        const char* change;
        // Empty stands for a close without a parameter. With S it then has no location, and no
        // calendar row matches, since the fixture has rows for NORTE and SUR alone.
        QString parameter;
        Ending ending;
        Lines manuals;
        QString period;
        Lines calendars;
        Lines employees;
        // A line that the trace log must hold; null where the case checks none.
        const char* finding;
    } cases[]{
        {"liquidated",
         "N",
         "CCOSTO",
         nullptr,
         {},
         Ending::Closed,
         {"5", "6", "3", "4", "5"},
         "1",
         {"NORTE, ", "SUR, "},
         fromLines,
         " Actualizo en Calendario de Procesos el ESTADO_TUR 1"},
        {"not liquidated",
         "n",
         "ccosto  ",
         "DELETE FROM PTLQ",
         {},
         Ending::NotClosed,
         {"5", "6", "3", "4", "5"},
         "",
         {"NORTE, ", "SUR, "},
         unchanged,
         "No Actualizo Estructura Revise "},
        {"neither check nor move",
         "E",
         "CCOSTO",
         nullptr,
         named(),
         Ending::NotClosed,
         {"3", "4", "3", "4", "3"},
         "",
         {"NORTE, ", "SUR, "},
         fromLines,
         " NO SE Actualizo EL Calendario de Procesos  "},
        {"a longer setting refreshes nothing",
         "N",
         "CCOSTOS",
         nullptr,
         named(),
         Ending::Closed,
         {"5", "6", "3", "4", "5"},
         "1",
         {"NORTE, ", "SUR, "},
         unchanged,
         " DESPUES CIERRA_PTLQ Qarv:CHGEstructura CCOSTOS"},
        {"already closed",
         "N",
         "CCOSTO",
         "UPDATE CPR SET ESTADO_TUR = '1'",
         {},
         Ending::RefusedOnPeriod,
         {"3", "4", "3", "4", "3"},
         "1",
         {"NORTE, ", "SUR, "},
         unchanged,
         nullptr},
        {"rotation at a location",
         "S",
         "CCOSTO",
         nullptr,
         named(),
         Ending::Closed,
         {"3", "4", "3", "4", "3"},
         "",
         {"NORTE, 1", "SUR, "},
         {"E1, CN2, NO, NO, , L2", "E2, CN3, MA, MA, , L3", "E3, , , MA, , "},
         " Actualizo en Calendario de Tiempos CPRt:ESTADO_TUR 1"},
        {"a user without a location",
         "S",
         "CCOSTO",
         nullptr,
         {},
         Ending::RefusedOnPeriod,
         {"3", "4", "3", "4", "3"},
         "",
         {"NORTE, ", "SUR, "},
         unchanged,
         "Calendario de tiempos No Ubicado Revise "},
        {"a closed time calendar",
         "S",
         "CCOSTO",
         "UPDATE CPRT SET ESTADO_TUR = '1'",
         named("SUR"),
         Ending::RefusedOnPeriod,
         {"3", "4", "3", "4", "3"},
         "",
         {"NORTE, 1", "SUR, 1"},
         unchanged,
         "Calendario de tiempos Cerrado Revise"},
    };
    // The bindings take the names of the fixture's helpers, which is why the checks below call
    // manuals, calendars and employees through this.
    for (const auto& [name, wingen, chg, change, parameter, ending, manuals, period, calendars, employees,
                      finding] : cases) {
        SCOPED_TRACE(name);
        configure("Dvtsi:WingenPTUD", wingen);
        configure("Qarv:CHGEstructura", chg);
        if (change) sql(change);
        EXPECT_EQ(tiempos(parameter), ending);
        EXPECT_EQ(this->manuals(), manuals);
        EXPECT_EQ(periodState(), period);
        EXPECT_EQ(this->calendars(), calendars);
        EXPECT_EQ(this->employees(), employees);
        if (finding) {
            EXPECT_THAT(traceLines(), Contains(finding));
        }
        // Each case starts again from the fixture's rows.
        sql("UPDATE PTUD SET MANUAL = '3' WHERE CNSPTUD IN (1, 3, 5)");
        // The original MANUAL values have to be written back by row number, since after a close a
        // 5 or a 6 may stand where a 3 or a 4 was.
        sql("UPDATE PTUD SET MANUAL = '4' WHERE CNSPTUD IN (2, 4)");
        // Rows above 5 come from the rotation. If they stayed, the next rotation would pass over
        // their days and write nothing for them.
        sql("DELETE FROM PTUD WHERE CNSPTUD > 5");
        sql("UPDATE CPR SET ESTADO_TUR = ''");
        sql("UPDATE CPRT SET ESTADO_TUR = ''");
        sql("UPDATE EMP SET CCOSTO = '', TURNO = '', LABOR = '', UBICACION = ''");
        sql("UPDATE EMP SET HORARIO = 'NO' WHERE EMPLEADO = 'E2'");
        sql("UPDATE EMP SET HORARIO = 'MA' WHERE EMPLEADO <> 'E2'");
        // The case that emptied PTLQ needs its lines back. One line for each of E1 and E2 is
        // enough, as these are the ones that fromLines is built from.
        if (change && QString{change}.contains("PTLQ"))
            insert<Ptlq>(QString{periodColumns} + ", EMPLEADO, F_NOVEDAD, CCOSTO, TURNO, HORARIO",
                         {"01, PL, 2026, 03, 01, E1, 2026-03-05, CC2, T2, NO",
                          "01, PL, 2026, 03, 01, E2, 2026-03-04, CC3, T3, MA"});
    }
}

// With debug on, each statement that the close sends is written as it stands, after the line that names it.
TEST_P(Close, DebugWritesEachStatementSent) {
    configure("Dvtsi:GenPtudDebug", "1");
    // Finds the first trace line with the prefix and checks that the rest of it equals the line at
    // the given offset: 1 for the next line, -1 for the one before. The ASSERT macros return from
    // this lambda alone, so the test itself goes on after a failure here.
    const auto followedByItsStatement = [&](const QString& prefix, int offset) {
        const Lines lines = traceLines();
        const auto found =
            std::ranges::find_if(lines, [&](const QString& line) { return line.startsWith(prefix); });
        ASSERT_NE(found, lines.end()) << prefix.toStdString();
        const auto at = found + offset;
        // Guards the access below: a prefix found on the first or last line has no neighbour on
        // one side.
        ASSERT_TRUE(at >= lines.begin() && at < lines.end()) << prefix.toStdString();
        EXPECT_EQ(*at, found->mid(prefix.size())) << prefix.toStdString();
    };
    Lines sent;
    // Collects the statements as they are sent, with placeholders, to compare with the text in the
    // trace.
    ctx.db.onStatement = [&](const QString& text) { sent += text; };
    EXPECT_EQ(tiempos(), Ending::Closed);
    ctx.db.onStatement = {};
    followedByItsStatement(" en Cierre PTLQ ", 1);
    // The statement named is the one sent, its values written in.
    const Lines lines = traceLines();
    const auto ptlq =
        std::ranges::find_if(lines, [](const QString& line) { return line.startsWith(" en Cierre PTLQ "); });
    ASSERT_NE(ptlq, lines.end());
    // The prefix is 16 characters long, so mid(16) is the statement. Turning each quoted value
    // back into a placeholder, as in TIPO_NOM = '01' to TIPO_NOM = ?, gives the text that was
    // sent.
    EXPECT_THAT(sent, Contains(ptlq->mid(16).replace(QRegularExpression{"'[^']*'"}, "?")));
    followedByItsStatement(" Se Cambian a estado 5 para esta condicion ", -1);
    followedByItsStatement(" Se Cambian a estado 6 para esta condicion ", -1);
    followedByItsStatement(" Se actualizaEMPPTLQ ", 1);

    configure("Dvtsi:WingenPTUD", "S");
    // The first close has already set the period's ESTADO_TUR to 1, and this one still succeeds,
    // because with S and a location the state that counts is that of the time calendar.
    EXPECT_EQ(tiempos(named()), Ending::Closed);
    followedByItsStatement(" FILTRADO CPRT ", 1);
    followedByItsStatement(" Se actualizaEMPPTU ", 1);
}

TEST_P(Close, ARotationThatIsNotDoneLeavesTheTimeCalendarOpen) {
    configure("Dvtsi:WingenPTUD", "S");
    // The user answers no to the question about the rotation.
    desktop.answers = {false};
    EXPECT_EQ(tiempos(named()), Ending::NotClosed);
    EXPECT_EQ(calendars(), (Lines{"NORTE, ", "SUR, "}));
    EXPECT_THAT(traceLines(), Contains("No hizo la rotacion de Turnos, Proceso cancelado en la Ventana  "
                                       "Dvtsi:WingenPTUDtiempos "));

    EXPECT_EQ(tiempos(named()), Ending::Closed);
    // Two employees by two days make four records. The schedules are those after the refresh: E1
    // began with MA and now rotates with NO, E2 the other way round. E3 belongs to another payroll
    // and gets none.
    EXPECT_EQ(rotation(), (Lines{"E1, 2026-03-16, NO, 1", "E1, 2026-03-17, NO, 1", "E2, 2026-03-16, MA, 1",
                                 "E2, 2026-03-17, MA, 1"}));
    // Days that have a shift record are passed over.
    sql("DELETE FROM PTUD WHERE CNSPTUD = 6");
    // Row 6 was E1 on 16 March. The second run writes that day alone, and it comes last because
    // its new number is higher than those of the three records left in place.
    EXPECT_EQ(ctx.dvtsi.winGenPtudTiempos(named()), Response::Completed);
    EXPECT_EQ(rotation(), (Lines{"E1, 2026-03-17, NO, 1", "E2, 2026-03-16, MA, 1", "E2, 2026-03-17, MA, 1",
                                 "E1, 2026-03-16, NO, 1"}));
}

// A close opened from the menu passes no payroll on; the rotation takes the one that the close has in hand.
TEST_P(Close, FromTheMenuTheRotationFollowsThePeriodInHand) {
    configure("Dvtsi:WingenPTUD", "S");
    core::TiempTudClose tud{ctx, {}, {}};
    EXPECT_EQ(tud.run(march), core::TiempTudClose::Ending::Closed);
    EXPECT_EQ(periodState(), "1");
    EXPECT_EQ(rotation().size(), 4);

    // TIPO_PGR 1 marks the rotation's own records here, so the fixture's five rows stay. Without
    // this delete the next rotation would find its days taken, and a count of 4 would prove
    // nothing.
    sql("DELETE FROM PTUD WHERE TIPO_PGR = 1");
    // A calendar row with an empty CODIGO is what a close without a location looks for; the table
    // test shows the refusal when there is none.
    insert<Cprt>(QString{periodColumns} + ", INDICE, CODIGO, FCH_INI_TUR, FCH_FIN_TUR",
                 {"01, PL, 2026, 03, 01, UBICACION, , 2026-03-02, 2026-03-14"});
    EXPECT_EQ(tiempos(), Ending::Closed);
    EXPECT_EQ(calendars(), (Lines{"NORTE, ", "SUR, ", ", 1"}));
    EXPECT_EQ(rotation().size(), 4);

    // Without a user, what the rotation finds goes to the trace log.
    sql("UPDATE CPR SET FCH_INI_TUR = NULL WHERE PERIODO = '02'");
    desktop.hasUser = false;
    EXPECT_EQ(ctx.dvtsi.winGenPtudTiempos(named()), Response::Cancelled);
    EXPECT_THAT(traceLines(),
                Contains("No hay un periodo siguiente con fechas de turnos para la nomina 01 PL"));
    EXPECT_TRUE(desktop.captioned.isEmpty());
}

TEST_P(Close, AFailedStatementLeavesThePeriodOpenAndItsWorkUndone) {
    expectAllOrNothing([&] { return tiempos() == Ending::Closed ? Outcome::Done : Outcome::Failed; });
    EXPECT_EQ(periodState(), "1");
    EXPECT_EQ(employees(), fromLines);

    // Opens the period and empties a refreshed column, so that the second close has work to do
    // again.
    sql("UPDATE CPR SET ESTADO_TUR = ''");
    sql("UPDATE EMP SET CCOSTO = ''");
    // With E this close still closes the period, whereas CIERRETIEMPOS with E ends as NotClosed.
    configure("Dvtsi:WingenPTUD", "E");
    expectAllOrNothing(
        [&] { return tiempTud() == core::TiempTudClose::Ending::Closed ? Outcome::Done : Outcome::Failed; });
    EXPECT_EQ(periodState(), "1");
}

// Around a generation window nothing can be all or nothing; but a period is never left closed while the
// work after the window is undone.
TEST_P(Close, AFailureAfterTheGenerationWindowReopensThePeriod) {
    configure("Dvtsi:WingenPTUD", "F");
    const auto generation = [&](Context& context, const QString& period) {
        EXPECT_EQ(period, "01PL20260301");
        // Stands in for a real generation: it leaves the next period as the current one and stores
        // one schedule for E1, which the refresh after the window is to pick up.
        context.glo.setPeriod({"01", "PL", "2026", "03", "02"});
        add(Pthf{0, "E1", "MA", instant("2026-03-16 00:00")});
        return Response::Completed;
    };
    // Round n makes the n-th counted statement fail. The loop ends with the first round in which
    // no fault fires, meaning that n has passed the number of statements and the close ran
    // undisturbed.
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE(failing);
        int seen = 0;
        bool fired = false;
        ctx.db.onStatement = [&](const QString& text) {
            // Not counted: the transaction's own BEGIN and COMMIT, statements that mention VSV,
            // and the schedule that the lambda above stores, which is the test's work and not that
            // of the close.
            if (text.contains("VSV") || text == u"BEGIN" || text == u"COMMIT" ||
                text.startsWith("INSERT INTO PTHF") || text.startsWith("COPY PTHF"))
                return;
            // The count matches once per round, so statements after the fault go through and the
            // close is able to open the period again.
            if (++seen == failing) {
                fired = true;
                throw db::Error{db::Error::Kind::Failed, "injected fault"};
            }
        };
        tiempTud(generation);
        ctx.db.onStatement = {};
        // CC2 comes from the liquidation line and the shift MA from the stored schedule. The lines
        // alone would have given T2 and NO, so this value shows that the refresh after the window
        // ran.
        const bool refreshed = employees().front() == "E1, CC2, MA, MA, , ";
        // Reads as an implication: if the period is closed, the refresh must be done. An open
        // period with the refresh done or undone is accepted.
        EXPECT_TRUE(periodState() != "1" || refreshed) << testing::PrintToString(employees());
        if (!fired) {
            EXPECT_EQ(periodState(), "1");
            EXPECT_TRUE(refreshed);
            break;
        }
        // Puts back what the round may have changed, or the next one could pass on the results of
        // this one.
        sql("UPDATE CPR SET ESTADO_TUR = ''");
        sql("UPDATE EMP SET CCOSTO = '', TURNO = '', HORARIO = 'MA' WHERE EMPLEADO = 'E1'");
        sql("DELETE FROM PTHF");
    }

    // The refresh from the schedules stops with the error alone; a period that cannot be opened again is
    // told.
    desktop.stops.clear();
    desktop.clipboard.clear();
    tiempTud([&](Context&, const QString&) {
        // The hook is set from inside the window, after the close has already marked the period.
        // The UPDATE CPR that fails is therefore the one meant to open it again, and it fails each
        // time it is tried.
        ctx.db.onStatement = [](const QString& text) {
            if (text.startsWith("SELECT") && text.contains("PTHF"))
                throw db::Error{db::Error::Kind::Failed, "injected fault"};
            if (text.startsWith("UPDATE CPR")) throw db::Error{db::Error::Kind::Failed, "still failing"};
        };
        return Response::Completed;
    });
    ctx.db.onStatement = {};
    // Two stops in this order: the fault of the refresh, then the failed reopening with its
    // period. The period stays at 1, which is why the user has to be told.
    ASSERT_EQ(desktop.stops.size(), 2) << testing::PrintToString(desktop.stops);
    EXPECT_THAT(desktop.stops[0].toStdString(), testing::EndsWith("injected fault"));
    EXPECT_TRUE(desktop.clipboard.isEmpty());
    EXPECT_THAT(desktop.stops[1].toStdString(), testing::StartsWith("No se pudo abrir de nuevo el tiempo del "
                                                                    "periodo 2026 03 01"));
    EXPECT_EQ(periodState(), "1");
}

// With shift generation on and a user, the refresh, the rotation and the time calendar are three steps; a
// fault at any statement never leaves the time calendar closed with the refresh or the rotation undone.
// Without a user nothing waits between them, and the close is all or nothing.
TEST_P(Close, AFailureWithTheRotationOnNeverClosesTheTimeCalendarAlone) {
    configure("Dvtsi:WingenPTUD", "S");
    // The values come from the latest March shift record of each employee: row 2 for E1, row 4 for
    // E2.
    const Lines refreshed{"E1, CN2, NO, NO, , L2", "E2, CN3, MA, MA, , L3", "E3, , , MA, , "};
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE(failing);
        int seen = 0;
        bool fired = false;
        ctx.db.onStatement = [&](const QString& text) {
            if (text.contains("VSV") || text == u"BEGIN" || text == u"COMMIT") return;
            if (++seen == failing) {
                fired = true;
                throw db::Error{db::Error::Kind::Failed, "injected fault"};
            }
        };
        desktop.stops.clear();
        const Ending ending = tiempos(named());
        ctx.db.onStatement = {};
        const bool closed = calendars().front() == u"NORTE, 1";
        // The ending must agree with the table in both directions: Closed is reported exactly when
        // NORTE is marked.
        EXPECT_EQ(closed, ending == Ending::Closed);
        if (fired) {
            EXPECT_THAT(desktop.stops, Contains(Has("injected fault")));
        }
        // Checked in one direction: with a user, a refresh or rotation may stay stored while the
        // calendar is still open, but not the reverse.
        if (closed) {
            EXPECT_EQ(employees(), refreshed);
            EXPECT_EQ(rotation().size(), 4);
        }
        // The rows are put back before the loop can end, because the run without a user below
        // starts from them as well.
        sql("UPDATE CPRT SET ESTADO_TUR = ''");
        sql("UPDATE EMP SET CCOSTO = '', TURNO = '', LABOR = '', UBICACION = ''");
        sql("UPDATE EMP SET HORARIO = 'NO' WHERE EMPLEADO = 'E2'");
        sql("UPDATE EMP SET HORARIO = 'MA' WHERE EMPLEADO <> 'E2'");
        sql("DELETE FROM PTUD WHERE CNSPTUD > 5");
        if (!fired) {
            EXPECT_TRUE(closed);
            break;
        }
    }

    desktop.hasUser = false;
    // Together with hasUser this makes the close run as it does under the process host.
    ctx.vrt.proceso_web = processHostName;
    expectAllOrNothing([&] { return tiempos(named()) == Ending::Closed ? Outcome::Done : Outcome::Failed; });
    EXPECT_EQ(calendars(), (Lines{"NORTE, 1", "SUR, "}));
    EXPECT_EQ(employees(), refreshed);
    EXPECT_EQ(rotation().size(), 4);

    // A rotation that has nothing to write leaves the close undone too, so that the next run can do it.
    sql("UPDATE CPRT SET ESTADO_TUR = ''");
    sql("DELETE FROM PTUD WHERE CNSPTUD > 5");
    // Without a start date for its turns the second period no longer counts as the next one, so
    // the rotation has no days to write.
    sql("UPDATE CPR SET FCH_INI_TUR = NULL WHERE PERIODO = '02'");
    desktop.stops.clear();
    EXPECT_EQ(tiempos(named()), Ending::NotClosed);
    EXPECT_THAT(desktop.stops, ElementsAre(Has("el calendario de tiempos sigue abierto")));
    EXPECT_EQ(calendars(), (Lines{"NORTE, ", "SUR, "}));
}

// A generation window that fails is told, and the period or its time calendar is not left closed; the
// nested window keeps its own flow.
TEST_P(Close, AGenerationThatFailsInAWindowIsToldAndLeavesThePeriodOpen) {
    const auto failOnWrite = [&] {
        ctx.db.onStatement = [](const QString& text) {
            // Rows in bulk go to PostgreSQL as a COPY.
            if (text.startsWith("INSERT INTO PTUD") || text.startsWith("COPY PTUD"))
                throw db::Error{db::Error::Kind::Failed, "injected fault"};
        };
    };
    // Used for F, where the generation window itself throws instead of failing on a statement.
    const auto thrown = [](Context&, const QString&) -> Response {
        throw db::Error{db::Error::Kind::Failed, "injected fault"};
    };
    // The rotation tells its own failure; a generation that lets it out is told by the close.
    for (const char* generation : {"S", "F"}) {
        SCOPED_TRACE(generation);
        configure("Dvtsi:WingenPTUD", generation);
        desktop.stops.clear();
        failOnWrite();
        desktop.messages.clear();
        EXPECT_EQ(tiempTud(thrown), core::TiempTudClose::Ending::NotClosed);
        ctx.db.onStatement = {};
        // The two settings may report through different channels, so messages and stops are
        // searched together.
        EXPECT_THAT(desktop.messages + desktop.stops, Contains(Has("injected fault")));
        EXPECT_EQ(periodState(), "");
    }

    configure("Dvtsi:WingenPTUD", "S");
    desktop.stops.clear();
    failOnWrite();
    EXPECT_EQ(tiempos(named()), Ending::NotClosed);
    ctx.db.onStatement = {};
    EXPECT_THAT(desktop.stops, Contains(Has("injected fault")));
    EXPECT_EQ(calendars(), (Lines{"NORTE, ", "SUR, "}));
    EXPECT_THAT(rotation(), IsEmpty());
}

TEST_P(Close, OfTwoUsersClosingAtOnceTheSecondFindsThePeriodClosed) {
    db::Connection other{database.location()};
    db::Transaction first{other};
    other.execute("UPDATE CPR SET ESTADO_TUR = '1' WHERE MES = '03' AND PERIODO = '01'");
    // The rival's update is not yet committed when the close first reads, so the period still
    // looks open. Once the close waits for its turn, the commit lets it go on, and it must read
    // the state again. This is why the ending is NotClosed and not RefusedOnPeriod, as it is for a
    // period closed beforehand.
    desktop.onWait = [&] { first.commit(); };

    EXPECT_EQ(tiempos(), Ending::NotClosed);
    EXPECT_EQ(desktop.captioned, Lines{"Revise: Calendario ya cerrado "});
    EXPECT_EQ(manuals(), (Lines{"3", "4", "3", "4", "3"}));
    EXPECT_EQ(employees(), unchanged);
}

TEST_P(Close, CierreTiempTudClosesFirstAndRefreshesLast) {
    EXPECT_EQ(tiempTud(), core::TiempTudClose::Ending::Closed);
    // This close goes by the employee's payroll: row 4 moves to 6 because E2 belongs to 01 PL, and
    // row 5 stays because E3 does not. Row 2, with ESTADO 0, stays as well, although CIERRETIEMPOS
    // moves it.
    EXPECT_EQ(manuals(), (Lines{"5", "4", "3", "6", "3"}));
    EXPECT_EQ(periodState(), "1");
    EXPECT_EQ(employees(), fromLines);

    sql("DELETE FROM PTLQ");
    // The period is already closed from the run above, and this close does not refuse it. Missing
    // liquidation lines bring two warnings but do not keep the period open.
    EXPECT_EQ(tiempTud(), core::TiempTudClose::Ending::Closed);
    EXPECT_EQ(desktop.captioned, (Lines{"Revise: No hay liquidacion para este Periodo ",
                                        "!Atencion: No Actualizo Estructura "}));
    EXPECT_EQ(periodState(), "1");

    // A generation window that is not completed opens the period again; the refresh still runs.
    configure("Dvtsi:WingenPTUD", "F");
    EXPECT_EQ(tiempTud([](Context&, const QString&) { return Response::Cancelled; }),
              core::TiempTudClose::Ending::NotClosed);
    EXPECT_EQ(periodState(), "");

    configure("Dvtsi:WingenPTUD", "S");
    insert<Ptlq>(QString{periodColumns} + ", EMPLEADO, F_NOVEDAD, CCOSTO, TURNO, HORARIO",
                 {"01, PL, 2026, 03, 01, E1, 2026-03-05, CC2, T2, NO"});
    EXPECT_EQ(tiempTud(), core::TiempTudClose::Ending::Closed);
    EXPECT_EQ(periodState(), "1");
    // CN2 and NO come from shift record 2, not from the line just inserted, which has CC2. Here
    // the location is filled in and the labor left empty; CIERRETIEMPOS does the opposite.
    EXPECT_EQ(employees().front(), "E1, CN2, NO, NO, NORTE, ");
    EXPECT_EQ(rotation().size(), 4);
}

// Someone removes the period while the close waits for its turn: nothing is moved, and the user is told.
TEST_P(Close, APeriodRemovedMeanwhileEndsCierreTiempTud) {
    // Waits for the statement that marks the period and removes the row just before it takes
    // effect, so the update finds nothing to change.
    ctx.db.onStatement = [&](const QString& text) {
        if (!text.startsWith("UPDATE CPR")) return;
        ctx.db.onStatement = {};
        sql("DELETE FROM CPR WHERE PERIODO = '01'");
    };
    EXPECT_EQ(tiempTud(), core::TiempTudClose::Ending::NotClosed);
    EXPECT_EQ(desktop.captioned, Lines{"Revise: Calendario No Ubicado "});
    EXPECT_EQ(manuals(), (Lines{"3", "4", "3", "4", "3"}));
    EXPECT_EQ(employees(), unchanged);
}

// Someone removes the period after CIERRETIEMPOS read it: nothing is moved or refreshed, and the user is
// told.
TEST_P(Close, APeriodRemovedMeanwhileEndsCierreTiempos) {
    const struct {
        const char* name;
        const char* statement;
        // How many matching statements go through before the row is removed: 1 lets the first read
        // succeed and strikes before the second, 0 strikes before the first update.
        int passed;
    } cases[]{{"before the second read", "SELECT ", 1}, {"before the store", "UPDATE CPR ", 0}};
    for (const auto& [name, statement, passed] : cases) {
        SCOPED_TRACE(name);
        desktop.captioned.clear();
        int seen = 0;
        ctx.db.onStatement = [&](const QString& text) {
            // The word boundaries keep CPRT out of the count, since the T that follows CPR leaves
            // no boundary there.
            if (!text.startsWith(statement) || !text.contains(QRegularExpression{R"(\bCPR\b)"})) return;
            if (seen++ == passed) sql("DELETE FROM CPR WHERE PERIODO = '01'");
        };
        EXPECT_EQ(tiempos(), Ending::NotClosed);
        ctx.db.onStatement = {};
        EXPECT_EQ(desktop.captioned, Lines{"Revise: Calendario No Ubicado "});
        EXPECT_EQ(manuals(), (Lines{"3", "4", "3", "4", "3"}));
        EXPECT_EQ(employees(), unchanged);
        EXPECT_THAT(traceLines(),
                    testing::Not(Contains(" Actualizo en Calendario de Procesos el ESTADO_TUR 1")));
    }
}

TEST_P(Close, TheWindowRunsTheCloseOnWhatTheUserTyped) {
    Response response{};
    drive([&] { response = core::cierreTiempos(ctx, Request::None, {}); },
          [&](Screen& window) {
              // Pressed with the fields empty: the close is not started, and the focus goes to the
              // first field to fill in.
              window.click("?Button5");
              EXPECT_EQ(desktop.captioned, Lines{"Revise: No Indico la Nómina"});
              EXPECT_EQ(window.focused(), "?loc:tipo_nom");
              window.type("?loc:tipo_nom", "01");
              window.type("?loc:clase_nom", "PL");
              window.type("?loc:mes", "03");
              window.type("?loc:prd", "01");
              // The year goes in last, when month and period are already there; in the lookup test
              // below, a year typed while they are empty brings up the selector.
              window.type("?loc:ano", "2026");
              window.click("?Button5");
          });
    EXPECT_EQ(response, Response::Completed);
    EXPECT_EQ(periodState(), "1");
    EXPECT_EQ(desktop.documents.size(), 1);

    drive([&] { response = core::cierreTiempos(ctx, Request::None, named()); },
          [&](Screen& window) {
              // With a parameter the key is fixed: its fields are filled from it without the
              // padding, and the year cannot be changed.
              EXPECT_FALSE(window.enabled("?loc:ano"));
              EXPECT_EQ(window.text("?loc:tipo_nom"), "01");
              window.click("?Button5");
          });
    EXPECT_EQ(response, Response::Cancelled);
    EXPECT_THAT(desktop.captioned, Contains("Revise: Calendario ya cerrado "));
}

// As a clerk types: the payroll's only class follows its type, and the next keys replace it; a year brings
// the period chosen in the selector; emptying the type or the year empties the fields that depend on it.
TEST_P(Close, TheLookupsFillAndEmptyTheFieldsThatFollow) {
    // Sends the keys to whichever widget has the focus, without naming a field. If the class
    // filled in by the lookup were not replaced by typing, the field would end up with PL twice.
    const auto typeInto = [](Screen& window, const QString& keys) {
        QTest::keyClicks(window.window().focusWidget(), keys);
    };
    drive([&] { core::cierreTiempTud(ctx, Request::None, {}, {}); },
          [&](Screen& window) {
              window.focus("?loc:tipo_nom");
              typeInto(window, "01");
              window.press(Qt::Key_Tab);
              EXPECT_EQ(window.focused(), "?loc:clase_nom");
              typeInto(window, "PL");
              EXPECT_EQ(window.text("?loc:clase_nom"), "PL");
              window.press(Qt::Key_Tab);
              // Two periods of 2026 are on file, so the year does not settle which one is meant
              // and the selector asks.
              window.type("?loc:ano", "2026", [](Screen& selector) { selector.click("?Select"); });
              EXPECT_EQ(window.text("?loc:mes"), "03");
              EXPECT_EQ(window.text("?loc:prd"), "01");

              window.type("?loc:ano", "");
              EXPECT_EQ(window.text("?loc:mes"), "");
              EXPECT_EQ(window.text("?loc:prd"), "");
              window.type("?loc:tipo_nom", "");
              EXPECT_EQ(window.text("?loc:clase_nom"), "");
              window.click("?Close");
          });
}

TEST_P(Close, QuotesSemicolonsAndPercentSignsInTheParameterAreOnlyData) {
    configure("Dvtsi:WingenPTUD", "S");
    Lines sent;
    ctx.db.onStatement = [&](const QString& statement) { sent += statement; };
    // "O'1;" fills exactly the four characters of the payroll type, so the quote and the semicolon
    // reach the payroll lookup as part of the value.
    EXPECT_EQ(tiempos("O'1;PL  20260301NORTE"), Ending::RefusedOnPayroll);
    // This location is exactly 20 characters long, so it fills its field and arrives whole,
    // percent sign included.
    EXPECT_EQ(tiempos(named("NORTE' OR '1' = '1;%")), Ending::RefusedOnPeriod);
    ctx.db.onStatement = {};

    EXPECT_EQ(calendars(), (Lines{"NORTE, ", "SUR, "}));
    EXPECT_EQ(manuals(), (Lines{"3", "4", "3", "4", "3"}));
    // No piece of the typed values may appear in the text of a statement, which shows that they
    // travel as bound values.
    for (const QString& statement : sent)
        for (const char* written : {"O'1", "NORTE'", "'1;%"})
            EXPECT_FALSE(statement.contains(written)) << statement.toStdString();
}

TEST_P(Close, TheProcessHostClosesWithoutAUser) {
    const QString log = path("traza.txt");
    Finished finished = call({"CIERRETIEMPOS", "", "--log", log});
    // Status 1 stands for a close that was not done and 0 for one that was; the reason is in the
    // log.
    EXPECT_EQ(finished.status, 1) << finished.err.toStdString();
    EXPECT_THAT(readLines(log), Contains("NO INDICO LA Nómina Revise"));

    finished = call({"CIERRETIEMPOS", named(), "--log", log});
    EXPECT_EQ(finished.status, 0) << finished.err.toStdString();
    // The setting is still the fixture's N, yet a run through the host closes the time calendar of
    // the location and writes the rotation, leaving the shift records as they were.
    EXPECT_EQ(calendars(), (Lines{"NORTE, 1", "SUR, "}));
    EXPECT_EQ(manuals(), (Lines{"3", "4", "3", "4", "3"}));
    EXPECT_EQ(rotation().size(), 4);
    EXPECT_THAT(readLines(log), Contains(" Actualizo en Calendario de Tiempos CPRt:ESTADO_TUR 1"));

    finished = call({"CIERRETIEMPOS", named(), "--log", log});
    EXPECT_EQ(finished.status, 1);
    const QString refused = "Proceso del cierre No Realizado 01PL INDICE UBICACION , DATO NORTE";
    EXPECT_THAT(readLines(log), Contains(Has(refused)));
    EXPECT_THAT(finished.err, Has(refused));
}

// Closes started together take turns, and each looks at the calendar again once it has its turn: one
// closes it, the others are refused.
TEST_P(Close, OfFourUnattendedClosesStartedTogetherOneCloses) {
    std::array<QProcess, 4> closes;
    {
        // Held open so that the four processes have to queue behind it. It ends with this block,
        // once each of them has reported that it is waiting.
        db::Transaction other{ctx.db};
        for (QProcess& close : closes) {
            close.start(QARV_BUILD_DIR "/bin/qarv", {"call", "CIERRETIEMPOS", named(), "--db",
                                                     database.location(), "--log", path("t.txt")});
            ASSERT_TRUE(close.waitForStarted());
        }
        for (QProcess& close : closes) {
            QByteArray heard;
            // Stops at the waiting message, or when the process has ended, so that one that fails
            // early cannot hang the test. The short wait lets the state be looked at again.
            while (!heard.contains("Otro usuario") && close.state() == QProcess::Running) {
                close.waitForReadyRead(50);
                heard += close.readAllStandardError();
            }
        }
    }
    std::multiset<int> statuses;
    for (QProcess& close : closes) {
        ASSERT_TRUE(close.waitForFinished(120'000));
        statuses.insert(close.exitCode());
    }
    // Which process wins is left to chance, so the exit codes are compared as a multiset: one 0
    // and three 1, in whatever order.
    EXPECT_EQ(statuses, (std::multiset{0, 1, 1, 1}));
    EXPECT_EQ(readLines(path("t.txt")).filter("Calendario de tiempos Cerrado Revise").size(), 3);
    EXPECT_EQ(calendars(), (Lines{"NORTE, 1", "SUR, "}));
    EXPECT_EQ(rotation().size(), 4);
}

// A trace log that cannot be written is told, naming the file, through the window and the process host;
// the close goes on.
TEST_P(Close, ATraceLogThatCannotBeWrittenIsTold) {
    const QString told = "No se pudo escribir la traza /dev/full";
    // On Linux a write to /dev/full fails as if the disk were full, so the log opens but cannot be
    // written.
    const Finished host = call({"CIERRETIEMPOS", named(), "--log", "/dev/full"});
    EXPECT_EQ(host.status, 0) << host.err.toStdString();
    // Told once, although the close writes more than one trace line.
    EXPECT_EQ(host.err.count(told), 1) << host.err.toStdString();
    EXPECT_EQ(calendars(), (Lines{"NORTE, 1", "SUR, "}));

    ctx.log.setPath("/dev/full");
    // In this process the N setting closes the period itself, which the host's run above left
    // open.
    EXPECT_EQ(tiempos(), Ending::Closed);
    EXPECT_EQ(desktop.messages.filter(told).size(), 1) << testing::PrintToString(desktop.messages);
    EXPECT_EQ(periodState(), "1");
}

class SampleCompany : public World {};

// As a clerk would: schedules by both generations, then a period closed through each window.
TEST_F(SampleCompany, GeneratesSchedulesAndClosesThroughEachWindow) {
    fillSample(24);
    const auto schedulesIn = [&](const char* tipo, const char* from, const char* to) {
        return ctx.db.number(
            db::Sql{"SELECT COUNT(*) FROM PTHF JOIN EMP ON EMP.EMPLEADO = PTHF.EMPLEADO "
                    "WHERE EMP.TIPO_NOM = ? AND PTHF.FCH_PRG >= ? AND PTHF.FCH_PRG <= ?",
                    tipo, instant(from), instant(to)});
    };
    // Clears the schedules of the sample, so that the counts above zero below come from the
    // generations.
    sql("DELETE FROM PTHF");

    drive([&] { schedules::winGenPthf(ctx, Request::None); },
          [&](Screen& window) {
              window.type("?GLO:TIPO_NOM", "02");
              window.type("?GLO:CLASE_NOM", "AD");
              window.type("?GLO:MES", "03");
              window.type("?GLO:PRD", "01");
              window.type("?GLO:ANO", "2026");
              window.click("?Button4");
          });
    EXPECT_GT(schedulesIn("02", "2026-03-01 00:00", "2026-03-15 00:00"), 0);

    Response response{};
    // The parameter names the second period of February, and the schedules land in the first half
    // of March: the generation works on the period that follows.
    drive([&] { response = schedules::winGenPtuf(ctx, Request::None, "01PL20260202"); },
          [&](Screen& window) { window.click("?Button3"); });
    EXPECT_EQ(response, Response::Completed);
    EXPECT_GT(schedulesIn("01", "2026-03-01 00:00", "2026-03-15 00:00"), 0);

    configure("Dvtsi:WingenPTUD", "S");
    // Closes the calendar of NORTE for the second period of February; that of SUR must stay open.
    drive([&] { response = core::cierreTiempos(ctx, Request::None, named("NORTE", "20260202")); },
          [&](Screen& window) { window.click("?Button5"); });
    EXPECT_EQ(response, Response::Completed);
    EXPECT_EQ(rows<Cprt>("MES, PERIODO, CODIGO, ESTADO_TUR").filter("02, 02, "),
              (Lines{"02, 02, NORTE, 1", "02, 02, SUR, "}));

    configure("Dvtsi:WingenPTUD", "F");
    drive([&] { response = core::cierreTiempTud(ctx, Request::None, "01PL20260201", schedulesWindow()); },
          [&](Screen& window) {
              // The window opens on the first period of February, and the clerk types over it.
              // What is closed at the end is the period typed, not the one passed in.
              window.type("?loc:mes", "02");
              window.type("?loc:prd", "02");
              window.click("?Button5", [&](Screen& generation) {
                  // The nested window offers March 01, the period after the February 02 being
                  // closed.
                  EXPECT_EQ(generation.rows("?LIST1", 5), Lines{"01 | PL | 2026 | 03 | 01"});
                  generation.click("?Button3");
              });
          });
    EXPECT_EQ(response, Response::Completed);
    EXPECT_EQ(fetchPeriod(ctx.db, {"01", "PL", "2026", "02", "02"})->estado_tur, "1");
}

}  // namespace
}  // namespace qarv::test
