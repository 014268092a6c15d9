/*
 * Checks how schedules::expandProgramme turns the rows of a programme, an employee and a range of
 * dates into one schedule for each day. Rows and employees are built in memory by small helpers,
 * and the days that come back are folded into a short text of runs, so a case reads as rows beside
 * the text they must give. The first test walks a table of rules in which the order of the rows
 * matters. The second passes a trace as well and compares the debug lines and findings that reach
 * its two callbacks.
 */
#include "schedules/rotation.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using schedules::ProgrammedDay;

// A row of a programme: its kind, turn or budget, first and last day, budget used, fallback mark, schedule.
Ptu row(const QString& kind, int16_t days, const QString& first, const QString& last = {}, int16_t used = 0,
        const QString& rota = {}, const QString& horario = "A") {
    // Fields that are not set here keep their defaults, which is why the trace test below expects
    // CNS 0 for every row.
    Ptu ptu;
    ptu.tipo_pro = "T";
    ptu.empleado = "E1";
    ptu.tp_per = kind;
    ptu.n_per_t = days;
    ptu.cr_t = used;
    ptu.form_rota = rota;
    ptu.turno = "T" + horario;
    ptu.horario = horario;
    // A first day given as a date is written as its day number, as a rotation row holds it.
    const auto asNumber = [](const QString& text) {
        // Only text that parses as an ISO date becomes a day number. The other forms pass through
        // as they are: "10" for a day of the month, "0316" for a month and day, and empty text for
        // no date.
        const auto date = Date::fromIso(text);
        return date ? QString::number(date->number()) : text;
    };
    ptu.f_ini = asNumber(first);
    ptu.f_fin = asNumber(last);
    return ptu;
}

// Consecutive days of one schedule as one run: "03-04..03-09 A, 03-10 B".
QString runs(const std::vector<ProgrammedDay>& days) {
    QStringList parts;
    for (size_t i = 0; i < days.size();) {
        size_t j = i;
        // A run goes on only while the next date follows without a gap and the schedule stays the
        // same, so a missing day splits a run even when both sides have the same schedule.
        while (j + 1 < days.size() && days[j + 1].fecha == days[j].fecha + 1 &&
               days[j + 1].horario == days[i].horario)
            ++j;
        const QString from = iso(days[i].fecha).mid(5), to = iso(days[j].fecha).mid(5);
        parts += (i == j ? from : from + ".." + to) + " " + days[i].horario;
        i = j + 1;
    }
    return parts.join(", ");
}

// An empty seniority leaves f_antiguedad unset, and an empty schedule leaves the shift empty too,
// instead of a lone "T".
Emp employee(const QString& seniority = {}, const QString& horario = {}) {
    Emp emp;
    emp.empleado = "E1";
    emp.turno = horario.isEmpty() ? QString{} : "T" + horario;
    emp.horario = horario;
    if (!seniority.isEmpty()) emp.f_antiguedad = day(seniority);
    return emp;
}

TEST(Rotation, EachDayGoesToTheFirstRowThatTakesIt) {
    const DateRange march{day("2026-03-01"), day("2026-03-15")};
    // Starts on the 21st, just past a row for days 10 to 20, so that row cannot meet it.
    const DateRange lateMarch{day("2026-03-21"), day("2026-03-31")};
    // February 2026 has 28 days, so a row for day 31 has to be brought back to the 28th to meet
    // this range.
    const DateRange february{day("2026-02-01"), day("2026-02-28")};
    // In the cycle of 5 and 2 a day's place is its distance from 03-05, counting that day as 1,
    // modulo 7. Places 0 to 5 go to A and place 6 to B: 03-04 is 0, 03-09 is 5, 03-10 is 6 and
    // 03-11 is 0 again. A budget row counts only as spent or not: 3 used of 10 leaves 7, yet the
    // row takes all 15 days. A start equal to the range's last day still takes it, while one a day
    // later does not.
    const struct {
        const char* name;
        std::vector<Ptu> programme;
        Emp emp;
        DateRange range;
        QString expected;
    } cases[]{
        {"a turn of 7 begins the day before its first day",
         {row("C", 7, "2026-03-05")},
         employee(),
         march,
         "03-04..03-15 A"},
        {"two turns make a cycle of 7",
         {row("C", 5, "2026-03-05"), row("C", 2, "2026-03-10", {}, 0, {}, "B")},
         employee(),
         march,
         "03-04..03-09 A, 03-10 B, 03-11..03-15 A"},
        {"a spent budget is passed over",
         {row("P", 10, {}, {}, 10), row("", 0, {}, {}, 0, {}, "B")},
         employee(),
         march,
         "03-01..03-15 B"},
        {"a budget with days left takes the range and ends the reading",
         {row("P", 10, {}, {}, 3, {}, "B"), row("C", 7, "2026-03-05")},
         employee(),
         march,
         "03-01..03-15 B"},
        {"days of the month that meet the range take all of it",
         {row("D", 0, "10", "20")},
         employee(),
         march,
         "03-01..03-15 A"},
        {"days of the month outside the range fall back on the employee",
         {row("D", 0, "10", "20")},
         employee({}, "Z"),
         lateMarch,
         "03-21..03-31 Z"},
        {"a day beyond the month's end is its last day",
         {row("D", 0, "31", "31")},
         employee(),
         february,
         "02-01..02-28 A"},
        {"month and day",
         {row("M", 0, "0316", "0320"), row("M", 0, "0310", "0320", 0, {}, "B")},
         employee(),
         march,
         "03-01..03-15 B"},
        {"dates that end before the range",
         {row("F", 0, "2026-02-01", "2026-02-28"), row("", 0, {}, {}, 0, {}, "B")},
         employee(),
         march,
         "03-01..03-15 B"},
        {"a start alone is tested against the range's end",
         {row("F", 0, "2026-03-16"), row("F", 0, "2026-03-15", {}, 0, {}, "B")},
         employee(),
         march,
         "03-01..03-15 B"},
        {"none retained: the first rotation row",
         {row("F", 0, "2026-04-01", {}, 0, "C", "R")},
         employee({}, "Z"),
         march,
         "03-01..03-15 R"},
        {"none retained: the employee's own schedule",
         {row("P", 5, {}, {}, 5)},
         employee({}, "Z"),
         march,
         "03-01..03-15 Z"},
        {"none retained and no schedule of its own", {row("P", 5, {}, {}, 5)}, employee(), march, ""},
        {"no programme at all", {}, employee({}, "Z"), march, ""},
        {"nothing before the seniority date",
         {row("", 0, {})},
         employee("2026-03-12"),
         march,
         "03-12..03-15 A"},
        {"a cycle of no days takes nothing",
         {row("C", 0, "2026-03-01"), row("", 0, {}, {}, 0, {}, "B")},
         employee(),
         march,
         "03-01..03-15 B"},
        {"an end before the start takes nothing", {row("", 0, {})}, employee(), {march.to, march.from}, ""},
    };
    for (const auto& [name, programme, emp, range, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(runs(schedules::expandProgramme(programme, emp, range)), expected);
    }
}

TEST(Rotation, ItsDebugLinesFollowEachDecision) {
    Lines lines, findings;
    schedules::RotationTrace trace;
    trace.empleado = "E1";
    trace.sink = [&](const QString& line) { lines += line; };
    trace.finding = [&](const QString& line) { findings += line; };
    // The range starts a day before the cycle does. Its 9 days, 03-03 to 03-11, give ND# 9, but
    // 03-03 gets no schedule, so the last line counts 8 records.
    schedules::expandProgramme({row("C", 5, "2026-03-05"), row("C", 2, "2026-03-10", {}, 0, {}, "B")},
                               employee(), {day("2026-03-03"), day("2026-03-11")}, trace);

    // Reading a row gives three lines, so the two rows give these six before any day is worked
    // out.
    EXPECT_EQ(lines.mid(0, 6),
              (Lines{"-- EMPLEADO E1 RECORDS(QPRTU) 0 PTU:Form_Rota ", "-- EMPLEADO E1 PTU:TP_PER C",
                     "CREANDO COLA PTU:EMPLEADO E1 PTU:CNS 0 ptu:tp_per C",
                     "-- EMPLEADO E1 RECORDS(QPRTU) 0 PTU:Form_Rota ", "-- EMPLEADO E1 PTU:TP_PER C",
                     "CREANDO COLA PTU:EMPLEADO E1 PTU:CNS 0 ptu:tp_per C"}));
    EXPECT_THAT(lines, testing::Contains(" nroturnos# 2 LOCDIST# 7"));
    EXPECT_THAT(lines, testing::Contains(" ND# 9 cprffin 11.03.2026 f_ctl$ 03.03.2026 qptu:horario A"));
    EXPECT_THAT(lines,
                testing::Contains(" ndias# 6 LOCDIST# 7 mod# 6 LODIASROT# 5 NOSIGETURNO# 1 f_ctl$ 10.03.2026 "
                                  "qptu:F_INI 05.03.2026"));
    EXPECT_THAT(lines, testing::Contains(" GRABA qrt:fecha 10.03.2026 qptu:HORARIO B"));
    EXPECT_EQ(lines.back(), " Records(qrt) 8");
    EXPECT_THAT(findings, IsEmpty());

    // A budget row ends the reading: the rows read are counted, not the programme's; and no day, no count.
    lines.clear();
    // The seniority date lies after the range, so no day is produced and the closing count of
    // records must be absent.
    schedules::expandProgramme({row("P", 3, {}), row("C", 5, "2026-03-05"), row("C", 2, "2026-03-10")},
                               employee("2026-04-01"), {day("2026-03-03"), day("2026-03-11")}, trace);
    EXPECT_THAT(lines, testing::Contains("-- EMPLEADO E1 RECORDS(QPTU) 1 RECORDS(QPRTU) 0 prgrama# 1"));
    EXPECT_THAT(lines, testing::Not(testing::Contains(Has("Records(qrt)"))));

    lines.clear();
    // With an empty sink the debug lines are dropped, while the finding about a cycle of no days
    // must still arrive through its own callback.
    trace.sink = {};
    schedules::expandProgramme({row("C", 0, "2026-03-05")}, employee(),
                               {day("2026-03-03"), day("2026-03-11")}, trace);
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_THAT(findings, ElementsAre(Has("LOCDIST 0")));
}

}  // namespace
}  // namespace qarv::test
