/*
 * Checks the calculations behind attendance: hours, payroll periods, days off, shifts and
 * absences, then the reporting of errors and the run trace. The tests built on Services run on
 * each database engine, while the others run once. They fill the tables, call a service directly
 * and compare its answer; one test repeats several calls through the process host and reads text
 * instead. Keys with an apostrophe, such as Q' and O'1, check that values reach the SQL properly
 * quoted.
 */
#include "core/attendance.h"
#include "core/calendar.h"
#include "core/errors.h"
#include "core/hours.h"
#include "core/trace.h"
#include "support/world.h"

namespace qarv::test {
namespace {

// Only the times of day count. An end earlier than its start falls on the next day, so 10:00 to
// 09:00 is 23 hours, and 22:00 to 02:00 is 4 even with dates two days apart. Results are rounded
// to two decimals: one minute gives 0.02.
TEST(Hours, CrossAtMostOneMidnight) {
    const std::tuple<const char*, const char*, double> cases[] = {
        {"2026-03-02 08:00", "2026-03-02 08:00", 0},    {"2026-03-02 08:00", "2026-03-02 08:20", 0.33},
        {"2026-03-02 08:00", "2026-03-02 08:01", 0.02}, {"2026-03-02 10:00", "2026-03-02 09:00", 23},
        {"2026-03-02 22:00", "2026-03-04 02:00", 4},
    };
    for (const auto& [start, end, hours] : cases)
        EXPECT_EQ(core::oCalcHoras(instant(start), instant(end)), hours) << start << " " << end;
}

class Services : public OnEachEngine {
protected:
    void addPayroll() {
        add(Vsy{.cpto_bas = "001"}, Tnm{.tipo_nom = "Q'", .hrs_dia = 8});
        insert<Cpr>(
            "TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, F_INI, FCH_INI_TUR, FCH_FIN_TUR, ESTADO, TIPOPERIODO",
            {"Q', A, 2026, 02, 01, 2026-02-01, , , 1,", "Q', A, 2026, 02, 02, 2026-02-16, , , 1, X",
             "Q', A, 2026, 03, 01, 2026-03-01, 2026-03-01, 2026-03-15, ,"});
        // Only the first two rows are days off of class A within the March period. The others must
        // be passed over: one is marked N, one falls a day after the end and one belongs to class
        // B.
        insert<Dnt>("CLASE, F_NOHABIL, IND_FEST", {"A, 2026-03-01, D", "A, 2026-03-15, S", "A, 2026-03-02, N",
                                                   "A, 2026-03-16, S", "B, 2026-03-03, S"});
    }

    // Written in lower case while the rows hold Q' and A, so a lookup that minds case would find
    // nothing.
    const PeriodKey march{"q'", "a", "2026", "03", "01"};
};
QARV_ON_EACH_ENGINE(Services);

// Without a mode the two days off are left out: 13 days of 8 hours are 104. "T" counts all 15 days
// at 8 hours and ignores the stated 6, giving 120. "I", in either case, uses the stated hours, 15
// by 6 being 90, and falls back on 8 when none are stated.
TEST_P(Services, APeriodOwesItsHoursByTheModeOfTheBasicConcept) {
    addPayroll();
    const std::tuple<const char*, const char*, double> cases[] = {
        {"", "", 104}, {"T", "6", 120}, {"i", "6", 90}, {"I", "", 120}};
    for (const auto& [mode, stated, hours] : cases) {
        sql("DELETE FROM CVR");
        add(Cvr{"001", "HCP:TpHrsPrd", mode}, Cvr{"001", "HCP:HrsPrd", stated});
        EXPECT_EQ(core::calcHrsCpr(ctx, march), hours) << mode;
    }
    // One day of 8 hours, although the period holds two days off, so this is not the gap between
    // 120 and 104.
    EXPECT_EQ(core::calcHrsDnh(ctx, march), 8);
    // -1 marks a period that does not exist, which keeps it apart from a period of zero hours.
    EXPECT_EQ(core::calcHrsCpr(ctx, {"Q'", "A", "2027", "03", "01"}), -1);
    EXPECT_EQ(core::calcHrsDnh(ctx, {"X", "A", "2026", "03", "01"}), -1);
}

TEST_P(Services, KnowDaysOffAndThePeriodBefore) {
    addPayroll();
    EXPECT_TRUE(core::verFestivo(ctx, "A", day("2026-03-01")));
    EXPECT_FALSE(core::verFestivo(ctx, "A", day("2026-03-02")));
    EXPECT_FALSE(core::verFestivo(ctx, "A", day("2026-03-03")));
    // The search takes payroll type and class from the session, so they must be set first.
    ctx.glo.setPeriod(march);
    // The period of 16 February is nearer, but its TIPOPERIODO is X and it is skipped.
    EXPECT_EQ(core::srcCprAnterior(ctx, day("2026-03-10"))->f_ini, day("2026-02-01"));
    // Nothing starts before the first period, so the result is empty.
    EXPECT_FALSE(core::srcCprAnterior(ctx, day("2026-02-01")));
}

TEST_P(Services, MeasureAndCompareShiftRecords) {
    insert<Ptur>("EMPLEADO, FCH_PRG", {"O'1, 2026-03-02", "O'1, 2026-03-03"});
    // The second day adds only its night shift of 8 hours to the 8.5 of the first. The record of
    // type 2 and the one without an exit add nothing, which gives 16.5.
    insert<Ptud>(
        "CNSPTUR, EMPLEADO, TIPO_PGR, HORA_ENTRADA, HORA_SALIDA",
        {"1, O'1, 0, 2026-03-02 08:00, 2026-03-02 16:30", "2, O'1, 1, 2026-03-03 22:00, 2026-03-04 06:00",
         "2, O'1, 2, 2026-03-03 08:00, 2026-03-03 12:00", "2, O'1, 1, 2026-03-03 13:00,"});
    EXPECT_EQ(core::calcHrsPrg(ctx, "O'1", {day("2026-03-02"), day("2026-03-02")}), 8.5);
    EXPECT_EQ(core::calcHrsPrg(ctx, "O'1", {day("2026-03-02"), day("2026-03-03")}), 16.5);

    // Times are compared by the minute and both ends of the shift are free: 08:00:59 still counts
    // as 08:00 and is outside, while 16:29:59 is inside. The last case names record 1 as the
    // caller's own, so it does not clash with itself.
    const std::tuple<const char*, int, bool> cases[] = {{"08:00:59", 0, false},
                                                        {"08:01", 0, true},
                                                        {"16:29:59", 0, true},
                                                        {"16:30", 0, false},
                                                        {"12:00", 1, false}};
    for (const auto& [time, own, inside] : cases)
        EXPECT_EQ(core::crucePtud(ctx, "o'1", {day("2026-03-02"), at(time)}, own), inside) << time;
}

TEST_P(Services, FindAbsences) {
    add(Tnm{.tipo_nom = "Q", .hrs_dia = 8}, Tnm{.tipo_nom = "Z"});
    insert<Emp>("EMPLEADO, TIPO_NOM", {"E1, Q", "E0, Z"});
    // Hours become days by the payroll type's working day: 9 hours at 8 a day cover 2 and 3 March,
    // but not the 4th. E0's type states no hours, and its 30 cover the first day only.
    insert<Ape>("EMPLEADO, F_INI, HORAS", {"E1, 2026-03-02, 9", "E0, 2026-03-02, 30"});
    insert<Ine>("EMPLEADO, F_INI, F_FIN, FINIR, FFINR",
                {"E1, 2026-03-05, 2026-03-08, 2026-03-20, 2026-03-21"});
    // The second date is the day of return, so the 9th is an absence and the 10th is not. The
    // vacation without ESTADO is ignored, hence no absence on the 22nd.
    insert<Vac>("EMPLEADO, ESTADO, F_SAL_R, F_REG_R",
                {"E1, A, 2026-03-01, 2026-03-10", "E1, , 2026-03-20, 2026-03-25"});
    // Days of March; 0 is no end.
    const std::tuple<const char*, const char*, int, int, bool> cases[] = {
        {"E1", "APE", 3, 0, true},     {"E1", "APE", 4, 0, false},   {"E0", "APE", 2, 0, true},
        {"E0", "APE", 3, 0, false},    {"E1", "INE", 8, 0, true},    {"E1", "INER", 8, 0, false},
        {"E1", "INER", 21, 0, true},   {"E1", "INE", 1, 30, true},   {"E1", "INE", 6, 7, true},
        {"E1", "INER", 20, 21, false}, {"E1", "vac", 9, 0, true},    {"E1", "VAC", 10, 0, false},
        {"E1", "VAC", 10, 12, true},   {"E1", "vac", 10, 12, false}, {"E1", "VAC", 22, 0, false},
        {"E1", "VACR", 5, 0, false},
    };
    for (const auto& [employee, kind, from, to, absent] : cases)
        EXPECT_EQ(core::validarAusencia(ctx, employee, kind, Date::of(2026, 3, from),
                                        to ? std::optional{Date::of(2026, 3, to)} : std::nullopt),
                  absent)
            << employee << " " << kind << " " << from << "-" << to;
}

TEST_P(Services, ReadEmployeesThroughAViewWhoseNameIsPlain) {
    insert<Emp>("EMPLEADO, CDGCIA", {"E1, 01", "E2, 02"});
    sql("CREATE VIEW EMP_POR_CIA AS SELECT * FROM EMP WHERE CDGCIA = '02'");
    configure("qarv:unificaemp", "s");
    // Neither a name with more than an identifier in it nor a blank one is used, so employees are
    // still read from the table itself.
    for (const char* name : {"EMP; DROP TABLE EMP", " "}) {
        configure("qarv:NameEMP", name);
        core::chgName(ctx);
        EXPECT_EQ(rows<Emp>("EMPLEADO"), (Lines{"E1", "E2"}));
    }
    // A missing setting is not a blank one: chgName now falls back on the view created above,
    // which holds only E2.
    sql("DELETE FROM VSV WHERE IDVARIABLE = 'qarv:NameEMP'");
    core::chgName(ctx);
    EXPECT_EQ(rows<Emp>("EMPLEADO"), Lines{"E2"});
}

TEST_P(Services, AnswerTheProcessHostAndReportAFailedStatement) {
    addPayroll();
    EXPECT_EQ(call({"O_CALC_HORAS", "2026-03-02", "22:00", "2026-03-03", "06:00"}).out, "8\n");
    EXPECT_EQ(call({"CALC_HRS_CPR", "Q'", "A", "2026", "03", "01"}).out, "104\n");
    EXPECT_EQ(call({"VER_FESTIVO", "A", "2026-03-15"}).out, "1\n");
    EXPECT_EQ(call({"CALC_HRS_PRG", "O'1", "2026-03-15"}).out, "0\n");
    EXPECT_EQ(call({"CRUCE_PTUD", "O'1", "2026-03-15", "08:30", "0"}).out, "0\n");
    EXPECT_EQ(call({"VALIDAR_AUSENCIA", "O'1", "VAC", "2026-03-15", "", "2026-03-16"}).out, "0\n");
    // A separate call has no session to inherit, so type and class come in with --set. The row is
    // printed with tabs, and its empty columns keep their place.
    EXPECT_EQ(
        call({"SRCCPRANTERIOR", "2026-03-01", "--set", "GLO:TIPO_NOM=Q'", "--set", "GLO:CLASE_NOM=A"}).out,
        "Q'\tA\t2026\t02\t01\t\t2026-02-01\t\n");

    // Breaks the next call on purpose. A failure must give status 1, no output that could pass for
    // a result, and the failed statement in the error text.
    sql("DROP TABLE DNT");
    const Finished failed = call({"CALC_HRS_DNH", "Q'", "A", "2026", "03", "01"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_THAT(failed.err,
                Has("FROM DNT WHERE (CLASE = 'A' AND F_NOHABIL BETWEEN '20260301' AND '20260315')"));
}

using ErrorDisplay = World;

TEST_F(ErrorDisplay, ShowsOnlyAPendingError) {
    // No statement has failed yet, so this call must show nothing.
    core::oVerError(ctx, true);
    EXPECT_THROW(sql("DELETE FROM NADA"), db::Error);
    // The failed statement stays pending after being shown: this call gives the captioned text
    // with its table, and the next still finds the error and gives the bare one.
    core::oVerError(ctx, true);
    core::oVerError(ctx, false);
    EXPECT_EQ(
        desktop.captioned,
        Lines{
            "Error: Se Presentó un error ( Error de base de datos: no such table: NADA )| Al procesar la Tabla NADA"});
    EXPECT_EQ(desktop.stops, Lines{"Error de base de datos: no such table: NADA"});
}

using Trace = World;

TEST_F(Trace, IsShownOnlyWhenItGrewPastItsHeader) {
    core::RunTrace quiet{ctx};
    quiet.writeHeader("Para el Proceso ");
    // Only the header was written, so it is dropped again and no document opens.
    quiet.muestraTraza();
    EXPECT_THAT(traceLines(), IsEmpty());
    EXPECT_THAT(desktop.documents, IsEmpty());

    core::RunTrace talkative{ctx};
    talkative.writeHeader("Para el Proceso ", DateRange{day("2026-03-01"), day("2026-03-15")});
    // Longer than a trace line may be: of the 1600 characters, 1500 are kept.
    ctx.log.add(QString(1600, u'ñ'));
    // Makes opening the log fail for want of a program, so the user gets a message and the log
    // goes to the viewer instead.
    desktop.shellResult = 31;
    talkative.muestraTraza();
    EXPECT_EQ(traceLines(),
              (Lines{"Para el Proceso 20.03.2026", "        El Usuario ana De la Empresa Empresa de Prueba",
                     "        Del  20260301 Al 20260315", QString(1500, u'ñ')}));
    EXPECT_EQ(desktop.messages, Lines{"No program associated with this file\r\n" + ctx.log.path()});
    EXPECT_EQ(desktop.viewed, Lines{ctx.log.path()});
}

}  // namespace
}  // namespace qarv::test
