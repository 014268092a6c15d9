/*
 * Checks how worked hours are liquidated, from the pure rules up to the windows and the command
 * line that start a run. The rule tests cut shifts at midnight, measure the pieces and close a
 * period with caps and paid rest. The Liquidation fixture loads one week; worked() adds shift
 * records that give 28 lines, liquidate() runs srcPtlq, and liquidated() reads the lines back.
 * Once a period holds lines a run asks before replacing them, so tests fill desktop.answers or
 * empty PTLQ first. The last fixture works on sample data instead.
 */
#include <QDir>

#include "core/liquidation.h"
#include "core/liquidation_rules.h"
#include "core/ui/liquidation_browse.h"
#include "core/ui/liquidation_window.h"
#include "platform/values/decimal.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using core::Line;

// Each piece, then for each range its measures: hours of the ordinary range 06:00 to 22:00, then of the
// night range 22:00 to 06:00 in its two halves; "-" for a piece that the night range leaves outside.
struct MeasureCase {
    const char* name;
    const char* entry;
    const char* exit;
    // One text for each piece, headed by its day: "02: 8 1 0" is the piece of the 2nd with 8
    // ordinary hours, 1 night hour before midnight and none after it.
    Lines measured;
};

// Turns one piece into the text that the cases compare. The night range crosses midnight, so
// measure answers it with two figures, one for each side.
QString measuresOf(const core::Piece& piece) {
    QStringList hours;
    for (const auto& [from, to] : {std::pair{"06:00", "22:00"}, std::pair{"22:00", "06:00"}}) {
        const auto measures = core::measure(piece, at(from), at(to));
        // Empty and 0 are different answers: 08:00 to 16:00 gives "-" for the night range, while
        // 22:00 to midnight still gives 0 for the ordinary one.
        if (measures.empty()) hours += "-";
        for (const core::Measure& measure : measures) hours += plain(measure.hours);
    }
    return dotted(piece.fecha).left(2) + ": " + hours.join(u' ');
}

TEST(LiquidationRules, PiecesAreMeasuredAgainstEachRange) {
    // A shift that ends exactly at 00:00 still gives a second piece on the next day, with 0 hours
    // in it. A shift without an exit, or with an exit before its entry, gives no piece.
    const std::vector<MeasureCase> cases{
        {"day shift", "2026-03-02 08:00", "2026-03-02 16:00", {"02: 8 -"}},
        {"into the night", "2026-03-02 14:00", "2026-03-02 23:00", {"02: 8 1 0"}},
        {"night shift", "2026-03-02 22:00", "2026-03-03 06:00", {"02: 0 2 0", "03: 0 0 6"}},
        {"from 23:00", "2026-03-02 23:00", "2026-03-03 07:00", {"02: 0 1 0", "03: 1 0 6"}},
        {"from midnight", "2026-03-02 00:00", "2026-03-02 04:00", {"02: 0 0 4"}},
        {"to midnight", "2026-03-02 16:00", "2026-03-03 00:00", {"02: 6 2 0", "03: 0 0 0"}},
        {"two dates later", "2026-03-02 20:00", "2026-03-04 02:00", {"02: 2 2 0", "04: 0 0 2"}},
        {"no exit", "2026-03-02 08:00", "", {}},
        {"backwards", "2026-03-02 10:00", "2026-03-02 08:00", {}},
    };
    for (const MeasureCase& each : cases) {
        Lines measured;
        // A missing exit is passed on as an empty Instant, the form in which cutAtMidnight has to
        // recognise it.
        const auto exit = QString{each.exit}.isEmpty() ? Instant{} : instant(each.exit);
        for (const core::Piece& piece : core::cutAtMidnight(instant(each.entry), exit))
            measured += measuresOf(piece);
        EXPECT_EQ(measured, each.measured) << each.name;
    }
}

// The basic concept is "B", paid rest "R"; the last day is the 15th.
struct ClosingCase {
    const char* name;
    // Concept, day and hours of each line.
    Lines lines;
    // The basic hours that the period owes and the holiday hours that it pays. -1 in both stands
    // for an unknown period, whose lines must stay as they were.
    double owed, holidays;
    Lines closed;
};

TEST(LiquidationRules, CapsAndPeriodEndLinesFollowTheHandWorkedCases) {
    // In the first case 8 of the 10 hours stay, 2 move to the 15th, and the paid rest is 16 * 10 /
    // 120 = 1.33. In the second, 8 + 113 = 121 already covers the 120 owed, so the 2 cut hours are
    // not added again and the rest is paid whole, never above 16.
    const std::vector<ClosingCase> cases{
        {"cap", {"B 1 10"}, 120, 16, {"B 1 8", "B 15 2", "R 15 1.33"}},
        {"cap with extras", {"B 1 10", "B 15 113"}, 120, 16, {"B 1 8", "B 15 113", "R 15 16"}},
        {"second line at the cap",
         {"B 1 4", "B 1 5", "B 1 3"},
         120,
         16,
         {"B 1 4", "B 1 4", "B 1 0", "B 15 4", "R 15 1.6"}},
        {"excess joins the day's line", {"B 1 9", "B 15 4"}, 120, 0, {"B 1 8", "B 15 5"}},
        {"paid rest in proportion", {"B 15 60"}, 120, 16, {"B 15 60", "R 15 8"}},
        {"paid rest whole", {"B 15 130"}, 120, 16, {"B 15 130", "R 15 16"}},
        {"other concepts uncapped", {"N 1 12"}, 120, 16, {"N 1 12"}},
        {"unknown period", {"B 1 5"}, -1, -1, {"B 1 5"}},
    };
    for (const ClosingCase& each : cases) {
        std::vector<Line> lines;
        for (const QString& text : each.lines) {
            const QStringList parts = text.split(u' ');
            // The text "B 1 10" becomes 10 hours of concept B on 1 March; the schedule and day
            // class are the same for each line.
            lines.push_back({parts[0], Date::of(2026, 3, parts[1].toInt()), parts[2].toDouble(), "D1", "H"});
        }
        core::sortLines(lines);
        const core::PeriodFigures figures{"B", "R", each.owed, each.holidays, Date::of(2026, 3, 15), "D1"};
        // A cap of 0 means no cap, so the 113 hours of the 15th stay whole.
        const auto capOf = [](const Line& line) { return line.fecha.day() == 15 ? 0.0 : 8.0; };
        // The closing that this call returns is handed to addPaidRest, so the cap must run first.
        // The rest counts the hours that were moved as well: 10 in the first case, not 8.
        core::Closing closing = core::capBasicHours(lines, figures, capOf);
        core::addPaidRest(lines, figures, closing);
        Lines closed;
        for (const Line& line : lines)
            closed +=
                line.concepto + " " + QString::number(line.fecha.day()) + " " + plain(roundTo(line.horas, 2));
        EXPECT_EQ(closed, each.closed) << each.name;
    }
}

// Concepts compare as codes: case and trailing blanks do not matter, and lines of one concept and date keep
// the order they were added in.
TEST(LiquidationRules, SortsLinesByConceptAsACodeThenDateKeepingTheirOrder) {
    std::vector<Line> lines;
    // The tag travels in the schedule field, so the final order can be read as one word.
    for (const auto& [concepto, day, tag] :
         std::vector<std::tuple<const char*, int, const char*>>{{"010", 1, "a"},
                                                                {"001", 2, "b"},
                                                                {"001 ", 1, "c"},
                                                                {"b", 1, "d"},
                                                                {"B", 1, "e"},
                                                                {"001", 1, "f"},
                                                                {"a10", 3, "g"},
                                                                {"A1", 3, "h"}})
        lines.push_back({concepto, Date::of(2026, 3, day), 1, tag, "H"});
    core::sortLines(lines);
    QString order;
    for (const Line& line : lines) order += line.horario;
    // 001 on the 1st gives c and f in the order they were added, then b on the 2nd; 010 gives a;
    // A1 comes before a10, so h and g; b and B are one code and leave d before e.
    EXPECT_EQ(order, "cfbahgde");
}

// The field order of the comma-separated shift texts below. In this data a run takes TIPO_PGR 1
// and 3 with ESTADO 1.
constexpr auto shiftColumns = "EMPLEADO, HORARIO, TIPO_PGR, ESTADO, HORA_ENTRADA, HORA_SALIDA, CCOSTO";

// A week of the payroll 01 PL whose Sunday the 8th is a holiday. It owes 6 days of 8 hours, and pays 8 of
// holiday. The schedule D1 pays 001, the basic concept, from 06:00 to 22:00 up to 8 hours a day, and 010
// from 22:00 to 06:00; on a holiday it pays 020 all day.
class Liquidation : public OnEachEngine {
protected:
    Liquidation() {
        // The 8 hours a day of the payroll type times six working days make the 48 hours owed. The
        // paid rest of the week is then 8 * basic hours / 48, stored with one decimal.
        add(Nom{"01", "PL", "Planta"}, Tnm{"01", "Semanal", 8}, Cnm{"PL"}, Vsy{.cpto_bas = "001"});
        insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, FCH_INI_TUR, FCH_FIN_TUR",
                    {"01, PL, 2026, 03, 01, 2026-03-02, 2026-03-08"});
        Lines days;
        // The calendar runs to the 9th, a day past the period, because a shift that enters on the
        // 8th may end on the 9th and its morning is paid under that day's class.
        for (int day = 2; day <= 9; ++day)
            days += QString{"PL, 2026-03-%1, %2"}.arg(day, 2, 10, QChar{'0'}).arg(day == 8 ? "F, S" : "H, N");
        insert<Dnt>("CLASE, F_NOHABIL, CLASE_DIA, IND_FEST", days);
        insert<Cpt>("CONCEPTO, DESCRIPCION, CLASE, PRIORIDAD", {"001, Ordinaria, A, 1", "010, Nocturna, A, 2",
                                                                "020, Festiva, B, 1", "002, Descanso, C, 1"});
        insert<Hcp>(
            "HORARIO, CLASE_DIA, CONCEPTO, HORAS, H_INI, H_FIN",
            {"D1, H, 001, 8, 06:00, 22:00", "D1, H, 010, 0, 22:00, 06:00", "D1, F, 020, 0, 00:00, 00:00"});
        // The row above holds 00:00 at both ends. The end of the day is written here as a number,
        // so that 020 covers the holiday from midnight to midnight.
        sql({"UPDATE HCP SET H_FIN = ? WHERE CONCEPTO = '020'", Time::endOfDay().number()});
        // X1 belongs to payroll 02 AD, and its shift must never show up in the results.
        insert<Emp>("EMPLEADO, APELLIDO, NOMBRE, TIPO_NOM, CLASE_NOM, HORARIO, CCOSTO, AREA",
                    {"E1, Peña, Ana, 01, PL, D1, CE, A1", "E2, Díaz, Luis, 01, PL, D1, CE, A1",
                     "E3, Ríos, Eva, 01, PL, D1, CE, A1", "E4, Mora, Juan, 01, PL, D1, CE, A1",
                     "E5, Lago, Rosa, 01, PL, D1, CE, A1", "X1, Otro, Pepe, 02, AD, D1, CE, A1"});
        ctx.glo.setPeriod({"01", "PL", "2026", "03", "01"});
        ctx.glo.f_inicial = day("2026-03-02");
        ctx.glo.f_final = day("2026-03-08");
        desktop.hasUser = false;
        ctx.vrt.tmpFile = path("liquidacion");
    }

    // Day, night, a cap, real marks, extras, a compensated holiday; and records that are not taken.
    void worked() {
        Lines shifts;
        for (int day = 2; day <= 6; ++day)
            shifts += QString{"E1, D1, 1, 1, 2026-03-0%1 08:00, 2026-03-0%1 16:00, C%1"}.arg(day);
        // The type 3 record brings E1's 3rd to 10 hours, 2 above the cap. The type 2 record and
        // the one with ESTADO 0, both on the 7th, must leave no line, and neither must E2's entry
        // on the 1st, before the range. E2's shifts are inserted latest first, so the result
        // cannot lean on the order of insertion.
        shifts += {"E1, D1, 3, 1, 2026-03-03 16:00, 2026-03-03 18:00, C9",
                   "E1, D1, 2, 1, 2026-03-07 08:00, 2026-03-07 16:00, C0",
                   "E1, D1, 1, 0, 2026-03-07 08:00, 2026-03-07 16:00, C0",
                   "E2, D1, 1, 1, 2026-03-08 20:00, 2026-03-09 08:00, N1",
                   "E2, D1, 1, 1, 2026-03-07 22:00, 2026-03-08 06:00, N1",
                   "E2, D1, 1, 1, 2026-03-06 22:00, 2026-03-07 06:00, N1",
                   "E2, D1, 1, 1, 2026-03-04 00:00, 2026-03-04 04:00, N1",
                   "E2, D1, 1, 1, 2026-03-01 22:00, 2026-03-02 06:00, N0",
                   "E3, D1, 1, 1, 2026-03-08 08:00, 2026-03-08 14:00, F1",
                   "E4, D1, 1, 1, 2026-03-03 08:00, 2026-03-03 16:00, R1",
                   "X1, D1, 1, 1, 2026-03-03 08:00, 2026-03-03 16:00, X"};
        // Six days of 10 hours give E5 60 hours against the 48 owed.
        for (int day = 2; day <= 7; ++day)
            shifts += QString{"E5, D1, 1, 1, 2026-03-0%1 08:00, 2026-03-0%1 18:00, L"}.arg(day);
        insert<Ptud>(shiftColumns, shifts);
        add(Ptur{.fch_prg = instant("2026-03-08"), .empleado = "E3"});
        sql("UPDATE PTUD SET COMPENSADO = 1, CNSPTUR = 1 WHERE EMPLEADO = 'E3'");
        sql("UPDATE PTUD SET TIPO_AUTORIZA = 'R' WHERE EMPLEADO = 'E4'");
        // The marks have to name the shift record they belong to, so its number is read back. They
        // run from 07:00 to 17:00, and these 10 hours are paid instead of the 8 that the record
        // plans.
        const int e4 = static_cast<int>(ctx.db.number("SELECT CNSPTUD FROM PTUD WHERE EMPLEADO = 'E4'"));
        insert<Ptrl>("EMPLEADO, CNSPTUD, TIPO_MOV, FECHA", {QString{"E4, %1, E, 2026-03-03 07:00"}.arg(e4),
                                                            QString{"E4, %1, S, 2026-03-03 17:00"}.arg(e4)});
    }

    // Basis A works from the shift records and R from the real marks.
    Outcome liquidate(const QString& basis = "A") { return core::srcPtlq(ctx, {basis, "", true}); }
    // Sorted by CNSPTLQ, so a comparison checks the order in which the lines were written as well
    // as their content.
    Lines liquidated() { return rows<Ptlq>("EMPLEADO, CONCEPTO, F_NOVEDAD, HORAS, CCOSTO, AREA", "CNSPTLQ"); }
};
QARV_ON_EACH_ENGINE(Liquidation);

TEST_P(Liquidation, ShiftRecordsBecomeTheHandWorkedHours) {
    worked();
    expectAllOrNothing([&] { return liquidate(); });

    // The paid rest follows from the basic hours: E1 has 42, so 8 * 42 / 48 = 7; E2 has 2, so 0.3;
    // E3 has 6, so 1; E4 has 10, so 1.7. E1's lines all carry C6, the cost centre of the latest
    // shift taken, although the shifts name several.
    EXPECT_EQ(liquidated(), (Lines{// A day worker, capped on the 3rd; the 2 hours cut wait on the last day.
                                   "E1, 001, 2026-03-02, 8, C6, A1", "E1, 001, 2026-03-03, 8, C6, A1",
                                   "E1, 001, 2026-03-04, 8, C6, A1", "E1, 001, 2026-03-05, 8, C6, A1",
                                   "E1, 001, 2026-03-06, 8, C6, A1", "E1, 001, 2026-03-08, 2, C6, A1",
                                   "E1, 002, 2026-03-08, 7, C6, A1",
                                   // Nights, one from midnight; the holiday pays 020. The last one
                                   // is paid whole: its morning on the 9th, under that day's class.
                                   "E2, 001, 2026-03-09, 2, N1, A1", "E2, 002, 2026-03-08, 0.3, N1, A1",
                                   "E2, 010, 2026-03-04, 4, N1, A1", "E2, 010, 2026-03-06, 2, N1, A1",
                                   "E2, 010, 2026-03-07, 6, N1, A1", "E2, 010, 2026-03-07, 2, N1, A1",
                                   "E2, 010, 2026-03-09, 6, N1, A1", "E2, 020, 2026-03-08, 6, N1, A1",
                                   "E2, 020, 2026-03-08, 4, N1, A1",
                                   // A compensated holiday is paid as basic hours.
                                   "E3, 001, 2026-03-08, 6, F1, A1", "E3, 002, 2026-03-08, 1, F1, A1",
                                   // The real marks of a record authorised from them.
                                   "E4, 001, 2026-03-03, 8, R1, A1", "E4, 001, 2026-03-08, 2, R1, A1",
                                   "E4, 002, 2026-03-08, 1.7, R1, A1",
                                   // Beyond what the period owes, nothing waits; the whole rest is paid.
                                   "E5, 001, 2026-03-02, 8, L, A1", "E5, 001, 2026-03-03, 8, L, A1",
                                   "E5, 001, 2026-03-04, 8, L, A1", "E5, 001, 2026-03-05, 8, L, A1",
                                   "E5, 001, 2026-03-06, 8, L, A1", "E5, 001, 2026-03-07, 8, L, A1",
                                   "E5, 002, 2026-03-08, 8, L, A1"}));
    EXPECT_EQ(rows<Ptlq>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, VALOR, ESTADO, USR_CREA, FCH_CREA").front(),
              "01, PL, 2026, 03, 01, 0, 1, ana, 2026-03-20 10:30");
    EXPECT_EQ(ctx.glo.ouput, "Proceso Terminado ");
    const Lines trace = traceLines();
    // The figures belong to E1: 8 hours of the 2nd, 8 of the 3rd and the 2 extra ones make the
    // running 18, of which 2 exceed the cap, and the week ends at 42 basic hours against 48 owed.
    for (const char* line :
         {" Cambio por Compensatorio el cpto 020 por 001 el dia 08/03/2026",
          "Sale concepto 010 por rango de horas 22:00 - 06:00",
          "Excede basico acumulado 2 Loc:totalbasico 18",
          "UPPER(CLIP(VSY:CPTO_BAS)) 001 Total Básico  42 loc:hrsCPR 48 loc:totalextras 0 Loc:excedebas 2",
          "QHRS:CONCEPTO  010 Loc:verbasico   QHRS:FECHA 04/03/2026 QHRS:HORAS 4",
          "Concepto 010 Horario D1 Clase_dia H horas desde 07/03/2026 00:00 hasta 07/03/2026 06:00 Horas "
          "Acumuladas  6",
          "Configuracion de F Para concepto  001  del horario D1 No encontrado "})
        EXPECT_THAT(trace, testing::Contains(line));
}

// Enough employees for several blocks, registered against the order of their codes. The lines and the trace
// follow the codes, each employee paid as alone; a stop, or a write that fails, while the next block is being
// liquidated keeps the hours of before.
TEST_P(Liquidation, ALargePayrollIsPaidInCodeOrderAndAStopMidwayKeepsTheOldHours) {
    constexpr int many = 1200;
    const auto code = [](int i) { return QString{"P%1"}.arg(i, 4, 10, QChar{'0'}); };
    Lines employees, shifts, expected, days;
    for (int i = many; i >= 1; --i) {
        employees += code(i) + ", Sol, Ana, 01, PL, D1, CE, A1";
        shifts += code(i) + ", D1, 1, 1, 2026-03-02 08:00, 2026-03-02 16:00, C2";
    }
    for (int i = 1; i <= many; ++i) {
        // 8 hours on the 2nd, and a sixth of them as paid rest on the holiday.
        expected += {code(i) + ", 001, 2026-03-02, 8, C2, A1", code(i) + ", 002, 2026-03-08, 1.3, C2, A1"};
        // The codes are kept in quotes because that is how the traced statement shows them.
        days += "'" + code(i) + "'";
    }
    insert<Emp>("EMPLEADO, APELLIDO, NOMBRE, TIPO_NOM, CLASE_NOM, HORARIO, CCOSTO, AREA", employees);
    insert<Ptud>(shiftColumns, shifts);
    ASSERT_EQ(liquidate(), Outcome::Done);
    EXPECT_EQ(liquidated(), expected);
    Lines traced;
    const QString opening = " SELECT * FROM PTUD  WHERE EMPLEADO = ";
    // Picks the statement that reads an employee's shifts from the first day of the range and
    // keeps the word after the opening, which is the quoted code.
    for (const QString& line : traceLines())
        if (line.startsWith(opening) && line.contains("HORA_ENTRADA >= '20260302'"))
            traced += line.mid(opening.size()).section(u' ', 0, 0);
    // E1 to E5 sort before the P codes and may be traced too, so the last 1200 entries are the
    // ones compared.
    EXPECT_EQ(traced.mid(traced.size() - many), days);
    EXPECT_EQ(ctx.glo.ouput, "Proceso Terminado ");

    const Lines before = snapshot();
    // From here on the period already holds lines, so each run meets the question and needs an
    // agreed answer.
    desktop.answers = {true};
    // The stop is thrown once the progress text begins with Liquidando, so it falls in the middle
    // of the work and not before it.
    desktop.onPass = [&] {
        if (ctx.glo.ouput.startsWith(u"Liquidando")) throw Cancelled{};
    };
    EXPECT_EQ(liquidate(), Outcome::Declined);
    desktop.onPass = {};
    EXPECT_EQ(snapshot(), before);

    desktop.answers = {true};
    // Reads and deletes of PTLQ pass and the first write of new lines fails. The earlier lines
    // must still be there afterwards, which requires the delete and the writes to stand or fall
    // together.
    ctx.db.onStatement = [](const QString& text) {
        if (text.contains("PTLQ") && !text.startsWith("SELECT") && !text.startsWith("DELETE"))
            throw db::Error{db::Error::Kind::Failed, "injected fault"};
    };
    EXPECT_EQ(liquidate(), Outcome::Failed);
    ctx.db.onStatement = {};
    EXPECT_EQ(snapshot(), before);

    desktop.answers = {true};
    ASSERT_EQ(liquidate(), Outcome::Done);
    EXPECT_EQ(liquidated(), expected);
    // A finished run changes the snapshot even when the hours are equal, so the two comparisons
    // above would have noticed a replacement.
    EXPECT_NE(snapshot(), before);
}

// Another program may rewrite shift records by SQL, in the common forms of a date-time.
QString writtenElsewhere(Instant instant, int form) {
    const QString normal = iso(instant);
    switch (form % 4) {
        case 0: return normal.left(19).replace(u'T', u' ');
        case 1: return normal.left(16);
        case 2: return normal.left(19).replace(u'T', u' ') + ".0";
        // The bare date is used for midnight alone, since at another time it would lose the hour
        // and change the hours to pay.
        default: return instant.time == Time::midnight() ? normal.left(10) : normal.left(19);
    }
}

TEST_P(Liquidation, ShiftRecordsThatAnotherProgramRewritesInOtherFormsArePaidAlike) {
    worked();
    // At midnight on the first and on the last day of the range, and on the day after it.
    insert<Ptud>(shiftColumns, {"E3, D1, 1, 1, 2026-03-02 00:00, 2026-03-02 04:00, M1",
                                "E3, D1, 1, 1, 2026-03-08 00:00, 2026-03-08 04:00, M1",
                                "E3, D1, 1, 1, 2026-03-09 00:00, 2026-03-09 04:00, M1"});
    ASSERT_EQ(liquidate(), Outcome::Done);
    const Lines inForm = liquidated();

    QStringList rewritten;
    // The form advances with each record and the exit takes the one after its entry's, so forms
    // are mixed within a shift as well as between shifts.
    for (int form = 0; const Ptud& ptud : db::Select<Ptud>{ctx.db}.all()) {
        rewritten +=
            QString{"UPDATE PTUD SET HORA_ENTRADA = '%1', HORA_SALIDA = '%2' WHERE CNSPTUD = %3"}.arg(
                writtenElsewhere(ptud.hora_entrada, form), writtenElsewhere(ptud.hora_salida, form + 1),
                QString::number(ptud.cnsptud));
        ++form;
    }
    ASSERT_TRUE(sqlOfAnotherProgram(rewritten.join(u';')));
    // The first run left its lines in the period, so the second one has to be allowed to replace
    // them.
    desktop.answers = {true};
    ASSERT_EQ(liquidate(), Outcome::Done);
    EXPECT_EQ(liquidated(), inForm);
}

TEST_P(Liquidation, RealMarksPairInTimeOrderAndAnExitAtTheEndOfTheRangeCloses) {
    // The exit of the 4th has no entry and pays nothing. At 13:00 on the 5th an exit and an entry
    // coincide: the exit must come first, so that the entry pairs with 17:00 and the day gives 4 +
    // 4 hours. The exit at 00:00 on the 9th closes the holiday shift, while the entry at that same
    // instant lies outside the range.
    insert<Ptrl>("EMPLEADO, TIPO_MOV, FECHA",
                 {"E2, S, 2026-03-05 13:00", "E2, E, 2026-03-02 22:00", "E2, S, 2026-03-03 06:00",
                  "E2, S, 2026-03-04 10:00", "E2, E, 2026-03-05 08:00", "E2, S, 2026-03-05 12:00",
                  "E2, E, 2026-03-05 13:00", "E2, S, 2026-03-05 17:00", "E2, E, 2026-03-08 20:00",
                  "E2, S, 2026-03-09 00:00", "E2, E, 2026-03-09 00:00", "E2, S, 2026-03-09 06:00"});
    ASSERT_EQ(liquidate("R"), Outcome::Done);
    // Marks name no cost centre, so the lines take CE from the employee. The 8 basic hours earn 8
    // * 8 / 48 = 1.3 of paid rest.
    EXPECT_EQ(liquidated(), (Lines{"E2, 001, 2026-03-05, 4, CE, A1", "E2, 001, 2026-03-05, 4, CE, A1",
                                   "E2, 002, 2026-03-08, 1.3, CE, A1", "E2, 010, 2026-03-02, 2, CE, A1",
                                   "E2, 010, 2026-03-03, 6, CE, A1", "E2, 020, 2026-03-08, 4, CE, A1"}));
}

// The fortnight after the week, 9 to 15 March, with no day off.
void addTheNextPeriod(World& world) {
    world.insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, FCH_INI_TUR, FCH_FIN_TUR",
                      {"01, PL, 2026, 03, 02, 2026-03-09, 2026-03-15"});
    Lines days;
    // The 9th is already in the fixture's calendar. The 16th lies past the period and gives a
    // class to the morning of a shift that enters on the 15th.
    for (int day = 10; day <= 16; ++day) days += QString{"PL, 2026-03-%1, H, N"}.arg(day);
    world.insert<Dnt>("CLASE, F_NOHABIL, CLASE_DIA, IND_FEST", days);
}

// A shift that enters on the week's last day is paid whole in the week, each piece under its own day's class
// and on its own date; the next period pays none of it. Both bases agree.
TEST_P(Liquidation, AShiftThatEntersOnTheLastDayIsPaidOnceAndWholeInItsEntrysPeriod) {
    addTheNextPeriod(*this);
    // E2 works the holiday evening into the Monday; E4 forgets the exit on the Sunday night.
    insert<Ptud>(shiftColumns, {"E2, D1, 1, 1, 2026-03-08 20:00, 2026-03-09 08:00, N1",
                                "E2, D1, 1, 1, 2026-03-09 22:00, 2026-03-10 06:00, N2",
                                "E4, D1, 1, 1, 2026-03-08 22:00, , R1",
                                "E4, D1, 1, 1, 2026-03-09 08:00, 2026-03-09 16:00, R2"});
    // The same days as marks. E4's Sunday entry is followed by another entry, so it must stay
    // without a pair and not reach for the Monday's exit at 16:00.
    insert<Ptrl>("EMPLEADO, TIPO_MOV, FECHA",
                 {"E2, E, 2026-03-08 20:00", "E2, S, 2026-03-09 08:00", "E2, E, 2026-03-09 22:00",
                  "E2, S, 2026-03-10 06:00", "E4, E, 2026-03-08 22:00", "E4, E, 2026-03-09 08:00",
                  "E4, S, 2026-03-09 16:00"});
    for (const char* basis : {"A", "R"}) {
        // Emptying the table keeps the second basis from meeting the lines of the first, so
        // neither run has to ask.
        sql("DELETE FROM PTLQ");
        ASSERT_EQ(liquidate(basis), Outcome::Done) << basis;
        // Period and dates change together, because a range outside the period's own dates is
        // refused.
        ctx.glo.setPeriod({"01", "PL", "2026", "03", "02"});
        ctx.glo.f_inicial = day("2026-03-09");
        ctx.glo.f_final = day("2026-03-15");
        ASSERT_EQ(liquidate(basis), Outcome::Done) << basis;
        // Back to the first period, both for the next basis and to leave the context as the
        // fixture set it.
        ctx.glo.setPeriod({"01", "PL", "2026", "03", "01"});
        ctx.glo.f_inicial = day("2026-03-02");
        ctx.glo.f_final = day("2026-03-08");
        // E2's 12 hours are 4 on the holiday evening, then 6 and 2 on the Monday. The second
        // period has no holiday, so E4's 8 basic hours bring no paid rest there, and E4's shift
        // without an exit pays nothing in either period.
        EXPECT_EQ(
            rows<Ptlq>("PERIODO, EMPLEADO, CONCEPTO, F_NOVEDAD, HORAS", "CNSPTLQ"),
            (Lines{// 12 hours: the holiday evening, then the Monday's night and morning; paid rest on 2.
                   "01, E2, 001, 2026-03-09, 2", "01, E2, 002, 2026-03-08, 0.3", "01, E2, 010, 2026-03-09, 6",
                   "01, E2, 020, 2026-03-08, 4",
                   // The next shift is the next period's; so is a pair that begins on its first day.
                   "02, E2, 010, 2026-03-09, 2", "02, E2, 010, 2026-03-10, 6", "02, E4, 001, 2026-03-09, 8"}))
            << basis;
    }
}

// A schedule is known by its whole code: D1X pays 001 from 09:00 to 13:00 up to 3 hours, beside D1.
TEST_P(Liquidation, ASchedulesWholeCodeChoosesItsConceptsItsCapAndTheLinesSchedule) {
    // The shift from 08:00 to 16:00 meets 09:00 to 13:00 in 4 hours: 3 fit under the cap, 1 waits
    // until the 8th, and the rest is 8 * 4 / 48 = 0.7. A match on the first letters alone would
    // give E1 the 8 and 1.3 hours that E3 has under D1.
    insert<Hcp>("HORARIO, CLASE_DIA, CONCEPTO, HORAS, H_INI, H_FIN", {"D1X, H, 001, 3, 09:00, 13:00"});
    // Marks carry no schedule, so with basis R the employee's own one decides.
    sql("UPDATE EMP SET HORARIO = 'D1X' WHERE EMPLEADO = 'E1'");
    insert<Ptud>(shiftColumns, {"E1, D1X, 1, 1, 2026-03-03 08:00, 2026-03-03 16:00, C1",
                                "E3, D1, 1, 1, 2026-03-03 08:00, 2026-03-03 16:00, C3"});
    insert<Ptrl>("EMPLEADO, TIPO_MOV, FECHA", {"E1, E, 2026-03-03 08:00", "E1, S, 2026-03-03 16:00",
                                               "E3, E, 2026-03-03 08:00", "E3, S, 2026-03-03 16:00"});
    for (const char* basis : {"A", "R"}) {
        // The second basis finds the lines of the first and has to be allowed to replace them.
        desktop.answers = {true};
        ASSERT_EQ(liquidate(basis), Outcome::Done) << basis;
        EXPECT_EQ(rows<Ptlq>("EMPLEADO, CONCEPTO, F_NOVEDAD, HORAS, HORARIO", "CNSPTLQ"),
                  (Lines{"E1, 001, 2026-03-03, 3, D1X", "E1, 001, 2026-03-08, 1, D1X",
                         "E1, 002, 2026-03-08, 0.7, D1X", "E3, 001, 2026-03-03, 8, D1",
                         "E3, 002, 2026-03-08, 1.3, D1"}))
            << basis;
    }
}

// Input that cannot give a right liquidation, through the process host and through the run that the window
// calls: refused before the question, with the earlier liquidation left as it was.
struct RefusedCase {
    const char* name;
    // Damages the data before the case runs. It is an empty text where the settings alone make the
    // input wrong.
    const char* statement;
    // What the process host is given, as --set, besides the period.
    QStringList settings;
    const char* message;
};

TEST_P(Liquidation, InputThatCannotBeRightIsRefusedBeforeAnythingIsDeleted) {
    worked();
    const Lines earlier{"01, PL, 2026, 03, 01, E9, 001, 5"};
    // E9 is not an employee of the fixture, so this line can only be the earlier one and no run
    // could write it again.
    insert<Ptlq>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, HORAS", earlier);
    const QStringList range{"GLO:F_INICIAL=2026-03-02", "GLO:F_FINAL=2026-03-08"};
    const std::vector<RefusedCase> cases{
        {"no payroll type", "DELETE FROM TNM", range,
         "Revise: El tipo de nómina 01 no existe: no se conocen las horas por día que debe el periodo."},
        {"no period row", "DELETE FROM CPR", range,
         "Revise: El periodo 2026 03 01 de la nómina 01 PL no existe: no se conocen sus fechas ni las horas "
         "que debe."},
        {"no time dates",
         "UPDATE CPR SET FCH_INI_TUR = NULL, FCH_FIN_TUR = NULL",
         {},
         "Revise: El periodo 2026 03 01 de la nómina 01 PL no tiene fechas de tiempos válidas: no se sabe qué "
         "días liquidar."},
        {"no year",
         "",
         {"GLO:ANO="},
         "Revise: Indique la nómina (tipo y clase) y el periodo (año, mes y periodo) a liquidar."},
        {"no period at all",
         "",
         {"GLO:ANO=-1"},
         "Revise: El periodo -1 03 01 de la nómina 01 PL no existe: no se conocen sus fechas ni las horas "
         "que debe."},
        {"reversed",
         "",
         {"GLO:F_INICIAL=2026-03-08", "GLO:F_FINAL=2026-03-02"},
         "Revise: Las fechas a liquidar están invertidas: del 08.03.2026 al 02.03.2026."},
        {"centuries",
         "",
         {"GLO:F_INICIAL=1900-01-01", "GLO:F_FINAL=9999-12-31"},
         "Revise: Las fechas a liquidar, del 01.01.1900 al 31.12.9999, no están dentro de las fechas de "
         "tiempos del periodo, del 02.03.2026 al 08.03.2026."},
        {"a day before",
         "",
         {"GLO:F_INICIAL=2026-03-01", "GLO:F_FINAL=2026-03-08"},
         "Revise: Las fechas a liquidar, del 01.03.2026 al 08.03.2026, no están dentro de las fechas de "
         "tiempos del periodo, del 02.03.2026 al 08.03.2026."},
        {"the next period",
         "",
         {"GLO:F_INICIAL=2026-03-09", "GLO:F_FINAL=2026-03-09"},
         "Revise: Las fechas a liquidar, del 09.03.2026 al 09.03.2026, no están dentro de las fechas de "
         "tiempos del periodo, del 02.03.2026 al 08.03.2026."},
    };
    for (const RefusedCase& each : cases) {
        SCOPED_TRACE(each.name);
        // Looks at the first character, so that an empty text is not sent to the database.
        if (*each.statement) sql(db::Sql{each.statement});

        // The option --yes agrees to the replacement beforehand, and the case must be refused all
        // the same.
        QStringList arguments{"SRCPTLQ", "A", "", "--yes"};
        // The valid values come first and the case's own settings after them, so that the later
        // value of a field counts: GLO:ANO= takes away the 2026.
        for (const QString& setting :
             QStringList{"GLO:TIPO_NOM=01", "GLO:CLASE_NOM=PL", "GLO:ANO=2026", "GLO:MES=03", "GLO:PRD=01"} +
                 each.settings)
            arguments += {"--set", setting};
        const Finished host = call(arguments);
        EXPECT_EQ(host.status, 1);
        EXPECT_THAT(host.err, Has(each.message));

        // Valid values are put back first, because the case before may have changed them; then the
        // settings that the host received are applied to ctx directly.
        ctx.glo.setPeriod({"01", "PL", "2026", "03", "01"});
        ctx.glo.f_inicial = day("2026-03-02");
        ctx.glo.f_final = day("2026-03-08");
        for (const QString& setting : each.settings) {
            const QString name = setting.section(u'=', 0, 0), value = setting.section(u'=', 1);
            if (name == u"GLO:ANO") ctx.glo.ano = value;
            if (name == u"GLO:F_INICIAL") ctx.glo.f_inicial = day(value);
            if (name == u"GLO:F_FINAL") ctx.glo.f_final = day(value);
        }
        // Cleared so that the next check proves exactly one message for this case. The questions
        // are not cleared and must stay empty through the whole loop.
        desktop.captioned.clear();
        EXPECT_EQ(liquidate(), Outcome::Failed);
        EXPECT_EQ(desktop.captioned, Lines{each.message});
        EXPECT_THAT(desktop.questions, IsEmpty());
        EXPECT_EQ(rows<Ptlq>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, HORAS"), earlier);
        // Both tables are rebuilt whichever one the statement damaged, so the next case starts
        // from a valid payroll.
        if (*each.statement) {
            sql("DELETE FROM TNM");
            sql("DELETE FROM CPR");
            add(Tnm{"01", "Semanal", 8});
            insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, FCH_INI_TUR, FCH_FIN_TUR",
                        {"01, PL, 2026, 03, 01, 2026-03-02, 2026-03-08"});
        }
    }

    // A range over part of the period is allowed; the whole period's lines are replaced.
    desktop.answers = {true};
    ctx.glo.setPeriod({"01", "PL", "2026", "03", "01"});
    ctx.glo.f_inicial = day("2026-03-03");
    ctx.glo.f_final = day("2026-03-03");
    ASSERT_EQ(liquidate(), Outcome::Done);
    const Lines dates = rows<Ptlq>("F_NOVEDAD");
    EXPECT_FALSE(dates.isEmpty());
    // E9's earlier line has no date and would fail this check if it had stayed. The lines that
    // close the run must also fall on the last day of the range, the 3rd, and not on the 8th.
    EXPECT_THAT(dates, testing::Each("2026-03-03"));
}

TEST_P(Liquidation, ReplacesThePeriodOnlyWhenTheUserAgrees) {
    worked();
    // The second line belongs to period 02 and must outlive both runs.
    insert<Ptlq>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, HORAS",
                 {"01, PL, 2026, 03, 01, E9, 001, 5", "01, PL, 2026, 03, 02, E9, 001, 5"});
    ctx.glo.ouput = "antes";
    desktop.answers = {false};
    EXPECT_EQ(liquidate(), Outcome::Declined);
    EXPECT_EQ(desktop.questions, Lines{"Ya existe Liquidación. Desea Continuar ?"});
    EXPECT_EQ(liquidated().size(), 2);
    // A declined run must not even touch the progress text, which still holds what was there
    // before.
    EXPECT_EQ(ctx.glo.ouput, "antes");

    desktop.answers = {true};
    expectAllOrNothing([&] { return liquidate(); });
    // The 28 lines of the worked week plus the one of period 02, which was written earlier and so
    // comes first.
    EXPECT_EQ(liquidated().size(), 29);
    EXPECT_EQ(liquidated().front(), "E9, 001, , 5, , ");
}

TEST_P(Liquidation, ALiquidationThatAnotherUserWritesMeanwhileIsNotReplacedUnasked) {
    worked();
    // A second connection to the same database plays the other user.
    db::Connection other{database.location()};
    // The employees are read just before the run takes its turn to write.
    bool employeesRead = false, written = false;
    // Waits until the employees have been read and writes at the next BEGIN, just ahead of the
    // run's own transaction. The flag is set before the write, so it happens once.
    ctx.db.onStatement = [&](const QString& text) {
        employeesRead = employeesRead || text.contains("FROM EMP WHERE (TIPO_NOM");
        if (!employeesRead || written || text != u"BEGIN") return;
        written = true;
        db::Transaction tx{other};
        tx.add(Ptlq{{ctx.glo.period()}, {}, 0, "E9", "001"});
        tx.commit();
    };
    // The period was empty when the run looked, so no question was due. It must then fail and not
    // delete lines that nobody was asked about.
    EXPECT_EQ(liquidate(), Outcome::Failed);
    EXPECT_THAT(desktop.messages, testing::Contains(Has("Otro usuario acaba de liquidar este periodo")));
    EXPECT_EQ(liquidated(), Lines{"E9, 001, , 0, , "});
}

TEST_P(Liquidation, APayrollTypeRemovedWhileTheUserIsAskedStopsTheRunBeforeItDeletes) {
    worked();
    insert<Ptlq>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, HORAS",
                 {"01, PL, 2026, 03, 01, E9, 001, 5"});
    desktop.answers = {true};
    db::Connection other{database.location()};
    bool removed = false;
    // The type disappears when the run reads HCP, after the first checks have passed. The message
    // therefore speaks of something that no longer exists, unlike the one for a type that was
    // missing from the start.
    ctx.db.onStatement = [&](const QString& text) {
        if (removed || !text.contains("FROM HCP")) return;
        removed = true;
        db::Transaction tx{other};
        other.execute(db::Sql{"DELETE FROM TNM"});
        tx.commit();
    };
    EXPECT_EQ(liquidate(), Outcome::Failed);
    ctx.db.onStatement = {};
    EXPECT_EQ(desktop.captioned,
              Lines{"Revise: El periodo 2026 03 01 de la nómina 01 PL o su tipo de nómina ya "
                    "no existen: no se conocen las horas que debe."});
    // Still the earlier line alone: the run looked at the payroll again before it deleted.
    EXPECT_EQ(liquidated(), Lines{"E9, 001, , 5, , "});
}

TEST_P(Liquidation, WithoutPayrollParametersNothingChanges) {
    worked();
    sql("DELETE FROM VSY");
    EXPECT_EQ(liquidate(), Outcome::Failed);
    EXPECT_EQ(desktop.captioned, Lines{"Revise: Parámetros de nómina no encontrado"});
    EXPECT_THAT(liquidated(), IsEmpty());
}

TEST_P(Liquidation, WithSeveralCompaniesOnlyTheCompanysEmployeesAreReplaced) {
    worked();
    // E1 becomes the one employee of company A, and the run below is asked for that company.
    sql("UPDATE EMP SET CDGCIA = 'B' WHERE EMPLEADO <> 'E1'");
    sql("UPDATE EMP SET CDGCIA = 'A' WHERE EMPLEADO = 'E1'");
    configure("qarv:mnjcia", "S");
    // E1's old line must go and E2's must stay: the 7 new lines of E1 and that one make the 8
    // counted below.
    insert<Ptlq>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, HORAS",
                 {"01, PL, 2026, 03, 01, E1, 001, 5", "01, PL, 2026, 03, 01, E2, 001, 5"});
    desktop.answers = {true};
    ASSERT_EQ(core::srcPtlq(ctx, {"A", "A", false}), Outcome::Done);
    const Lines lines = liquidated();
    EXPECT_EQ(lines.front(), "E2, 001, , 5, , ");
    EXPECT_EQ(lines.size(), 8);
    EXPECT_THAT(lines.mid(1), testing::Each(Has("E1, ")));
}

TEST_P(Liquidation, TheWindowLiquidatesThePeriodItNamesAndPrintsTheTotals) {
    worked();
    desktop.hasUser = true;
    // This payroll does not exist, so the window has to open with the field blank and not with a
    // stale code.
    ctx.glo.setPeriod({"09", "XX", "2020", "01", "01"});
    drive([&] { core::winPtlq(ctx, Request::None, ""); },
          [&](Screen& window) {
              EXPECT_EQ(window.text("?GLO:TIPO_NOM"), "");
              window.type("?GLO:TIPO_NOM", "01");
              EXPECT_EQ(window.text("?GLO:CLASE_NOM"), "PL");
              // A year alone names no period: the selector proposes the first open one, which is taken.
              window.type("?GLO:ANO", "2026", [](Screen& selector) { selector.click("?Select"); });
              EXPECT_EQ(window.text("?GLO:PRD"), "01");
              EXPECT_EQ(window.text("?LOC:CPRHASTA"), "08.03.2026");
              window.choose("?LOC:FORMA", "Autorizado");
              window.click("?Btnliq", pressOk);
              EXPECT_EQ(window.text("?GLO:OUPUT"), "Proceso Terminado");
          });
    EXPECT_EQ(liquidated().size(), 28);
    EXPECT_THAT(desktop.printed, testing::Contains(Has("E4  Mora Juan")));
    // The total is 49 hours for E1, 32.3 for E2, 7 for E3, 11.7 for E4 and 56 for E5.
    EXPECT_THAT(desktop.printed, testing::Contains("Total general | 28 | 156.0"));
    // The one counted is E1's type 2 record. The record with ESTADO 0 on the same day is not a
    // valid shift and stays out of the count.
    EXPECT_THAT(
        desktop.printed,
        testing::Contains("1 turno válido del rango no se liquida por su tipo de programación (solo se "
                          "liquidan los tipos 1 y 3)."));
    // Without the debug switch the trace is emptied after the run.
    EXPECT_THAT(traceLines(), IsEmpty());
}

// The window goes through the same checks as the process host: a payroll type without its hours per day
// leaves the hours owed unknown, so nothing is asked and the earlier liquidation stays.
TEST_P(Liquidation, TheWindowShowsWhyItCannotLiquidateAndKeepsTheEarlierLiquidation) {
    worked();
    insert<Ptlq>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, HORAS",
                 {"01, PL, 2026, 03, 01, E9, 001, 5"});
    sql("DELETE FROM TNM");
    desktop.hasUser = true;
    drive([&] { core::winPtlq(ctx, Request::None, ""); },
          [&](Screen& window) {
              window.type("?GLO:TIPO_NOM", "01");
              window.type("?GLO:ANO", "2026", [](Screen& selector) { selector.click("?Select"); });
              window.choose("?LOC:FORMA", "Autorizado");
              window.click("?Btnliq");
          });
    EXPECT_EQ(desktop.captioned,
              Lines{"Revise: El tipo de nómina 01 no existe: no se conocen las horas por día que debe el "
                    "periodo."});
    EXPECT_THAT(desktop.questions, IsEmpty());
    EXPECT_EQ(liquidated(), Lines{"E9, 001, , 5, , "});
}

TEST_P(Liquidation, TheReportCountsUntakenShiftRecordsOnlyWhenTheRunReadThem) {
    worked();
    desktop.hasUser = true;
    // E1's type 2 record is still in the table, but a run on real marks has nothing to say about
    // it.
    drive([&] { ASSERT_EQ(liquidate("R"), Outcome::Done); }, pressOk);
    EXPECT_THAT(desktop.printed, testing::Contains(Has("E4  Mora Juan")));
    EXPECT_THAT(desktop.printed, testing::Not(testing::Contains(Has("tipo de programación"))));
}

// Without the window, the engine adds its lines to the log as the caller left it, whatever the debug switch.
TEST_P(Liquidation, RunsFromTheCommandLineOnThePeriodsDates) {
    worked();
    // The log starts with a line of its own, which must still be the first afterwards: the run
    // appends and does not empty the file.
    if (QFile log{path("traza.txt")}; log.open(QIODevice::WriteOnly)) log.write("antes\n");
    const Finished done =
        call({"SRCPTLQ", "A", "", "--yes", "--log", path("traza.txt"), "--set", "GLO:TIPO_NOM=01", "--set",
              "GLO:CLASE_NOM=PL", "--set", "GLO:ANO=2026", "--set", "GLO:MES=03", "--set", "GLO:PRD=01",
              "--set", "VRT:TMPFILE=" + path("informe")});
    EXPECT_EQ(done.status, 0) << done.err.toStdString();
    EXPECT_EQ(liquidated().size(), 28);
    EXPECT_TRUE(QFile::exists(path("informe.pdf")));
    const Lines trace = readLines(path("traza.txt"));
    ASSERT_FALSE(trace.isEmpty());
    EXPECT_EQ(trace.front(), "antes");
    EXPECT_THAT(trace, testing::Not(testing::Contains(Has("Para la Liquidacion de turnos"))));
    // The trace shows E4's 10 hours as they were gathered, before the cap leaves 8 on that day.
    EXPECT_THAT(trace,
                testing::Contains("AGREGO  QHRS E4 QHRS:CONCEPTO 001 QHRS:FECHA 03/03/2026 LOC:HORAS 10 "
                                  "HORAS  10"));
}

// The hours are saved before the report is printed, so a report that cannot go out says that they stay, in
// the window and under the process host, where the run ends as failed.
TEST_P(Liquidation, AReportThatFailsAfterTheHoursWereSavedSaysThatTheyStay) {
    worked();
    const QString told = "Las filas del proceso quedaron grabadas, pero su informe no";
    // A directory that bears the name of the first page file makes the writing of that page fail.
    ASSERT_TRUE(QDir{}.mkpath(path("paginas001.wmf")));
    struct Case {
        const char* name;
        QString destino, stem, says;
        bool deniesTheReport = false;
    };
    // The refused right stays in force once it is set, so its case has to come last.
    const std::vector<Case> cases{
        {"a folder that is not there", "Archivo", path("falta/liquidacion"), told + ": No se pudo escribir"},
        {"a page that cannot be written", "MetaFile", path("paginas"), told + ": No se pudo escribir"},
        {"no right to the report", "Archivo", path("liquidacion"), told + ".", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // With the table empty no question comes up, and the 28 lines counted below can only be
        // from this run.
        sql("DELETE FROM PTLQ");
        if (each.deniesTheReport) deny("Qarvr:RptPTLQ");
        desktop.hasUser = true;
        desktop.messages.clear();
        ctx.vrt.destino = each.destino;
        ctx.vrt.tmpFile = each.stem;
        drive([&] { core::winPtlq(ctx, Request::None, ""); },
              [&](Screen& window) {
                  window.type("?GLO:TIPO_NOM", "01");
                  window.type("?GLO:ANO", "2026", [](Screen& selector) { selector.click("?Select"); });
                  window.choose("?LOC:FORMA", "Autorizado");
                  window.click("?Btnliq", pressOk);
              });
        EXPECT_THAT(desktop.messages, testing::Contains(Has(each.says)));
        EXPECT_EQ(liquidated().size(), 28);
        // The account that runs the host keeps its right to the report.
        if (each.deniesTheReport) continue;

        // Emptied again, so that the host's run is counted on its own.
        sql("DELETE FROM PTLQ");
        const Finished host =
            call({"SRCPTLQ", "A", "", "--yes", "--set", "GLO:TIPO_NOM=01", "--set", "GLO:CLASE_NOM=PL",
                  "--set", "GLO:ANO=2026", "--set", "GLO:MES=03", "--set", "GLO:PRD=01", "--set",
                  "VRT:DESTINO=" + each.destino, "--set", "VRT:TMPFILE=" + each.stem});
        // The status tells of the failed report although the 28 lines are stored.
        EXPECT_EQ(host.status, 1);
        EXPECT_THAT(host.err, Has(each.says));
        EXPECT_EQ(liquidated().size(), 28);
    }
}

TEST_P(Liquidation, TheBrowseShowsEachEmployeesStateAndTheDaysRecords) {
    worked();
    sql("UPDATE VSY SET ENVIO_TIEMPOS = 'TC'");
    sql("UPDATE PTUD SET OBSERVACIONES = 'tarde', HORA_ENTRADA_LQ = HORA_ENTRADA, HORA_SALIDA_LQ = HORA_SALIDA");
    // Takes the schedule from E1's extra shift on the 3rd, which is the cell expected in yellow
    // below.
    sql("UPDATE PTUD SET HORARIO = '' WHERE CCOSTO = 'C9'");
    // Gives E1's two records of the 3rd that day as their programmed date, the first column of the
    // day's list.
    sql({"UPDATE PTUD SET FCH_PRG = ? WHERE CCOSTO IN ('C3', 'C9')", startOf(day("2026-03-03"))});
    // Retired before the run, E5 must be missing from the list of employees.
    sql("UPDATE EMP SET ESTADO = 'R' WHERE EMPLEADO = 'E5'");
    liquidate();
    // E4 now has liquidated hours and a row for the same ENVIO, and the state shown must be
    // Generado, not Liquidado.
    insert<Nvn>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, ENVIO, EMPLEADO", {"01, PL, 2026, 03, 01, TC, E4"});
    ctx.glo.fecha_m = day("2026-03-03");
    desktop.hasUser = true;
    drive(
        [&] { core::winLiqPtud(ctx, Request::None); },
        [&](Screen& window) {
            EXPECT_EQ(window.text("?GLO:ENVIO"), "TC");
            // E2 enters at midnight on the 4th, which is not the 3rd.
            EXPECT_EQ(window.rows("?LIST", 2), (Lines{"Sin Movimiento | E2", "Generado | E4",
                                                      "Liquidado | E1", "Sin Movimiento | E3"}));
            // The other tab sorts by code, which brings E1 to the top, where the next click
            // expects it.
            window.choose("?SHEET1", "Código");
            EXPECT_EQ(window.rows("?LIST", 2).front(), "Liquidado | E1");
            window.clickRow("?LIST", 0);
            EXPECT_EQ(window.rows("?LIST:2", 9),
                      (Lines{"03.03.2026 | Martes | 03.03.2026 | 08:00 | 03.03.2026 | 16:00 | 8.00 | D1 | ",
                             "03.03.2026 | Martes | 03.03.2026 | 16:00 | 03.03.2026 | 18:00 | 2.00 |  | "}));
            EXPECT_EQ(window.cell("?LIST:2", 0, 0, Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
            EXPECT_EQ(window.cell("?LIST:2", 0, 2, Qt::ForegroundRole).value<QColor>(), QColor(255, 128, 64));
            // Row 1, column 7 is the schedule that was blanked above.
            EXPECT_EQ(window.cell("?LIST:2", 1, 7, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
        });
}

// A calendar that cannot be read is shown and the browse opens all the same; a day's pairs come by entry.
TEST_P(Liquidation, TheBrowseShowsItsFailedReadsAndListsADaysPairsByEntry) {
    worked();
    sql("UPDATE VSY SET ENVIO_TIEMPOS = 'TC'");
    // C3 was registered before C9 but now enters at 19:00, after C9's 16:00, so a list in order of
    // registration would fail.
    sql({"UPDATE PTUD SET HORA_ENTRADA = ?, HORA_SALIDA = ? WHERE CCOSTO = 'C3'", instant("2026-03-03 19:00"),
         instant("2026-03-03 21:00")});
    sql("UPDATE PTUD SET HORA_ENTRADA_LQ = HORA_ENTRADA, HORA_SALIDA_LQ = HORA_SALIDA");
    sql({"UPDATE PTUD SET FCH_PRG = ? WHERE CCOSTO IN ('C3', 'C9')", startOf(day("2026-03-03"))});
    ctx.glo.fecha_m = day("2026-03-03");
    // Only the calendar read carries this ORDER BY in the test, so the window's other reads go on
    // working.
    ctx.db.onStatement = [](const QString& text) {
        if (text.contains("ORDER BY F_NOHABIL DESC"))
            throw db::Error{db::Error::Kind::Failed, "sin calendario"};
    };
    desktop.hasUser = true;
    // The checks inside the callback prove nothing if the window never opens; the flag makes that
    // case fail and shows the stops.
    bool opened = false;
    drive([&] { core::winLiqPtud(ctx, Request::None); },
          [&](Screen& window) {
              opened = true;
              // The hours owed, 6 days of 8, must still be right although the other calendar read
              // failed.
              EXPECT_EQ(window.text("?LOC:HRSPERIODO"), "48.00");
              window.choose("?SHEET1", "Código");
              window.clickRow("?LIST", 0);
              EXPECT_EQ(window.rows("?LIST:2", 7), (Lines{"03.03.2026 | Martes | 03.03.2026 | 16:00 | "
                                                          "03.03.2026 | 18:00 | 2.00",
                                                          "03.03.2026 | Martes | 03.03.2026 | 19:00 | "
                                                          "03.03.2026 | 21:00 | 2.00"}));
          });
    ctx.db.onStatement = {};
    EXPECT_TRUE(opened) << desktop.stops.join("\n").toStdString();
    // Two messages are required before the list is indexed: the driver's error and then the notice
    // that no days were found.
    ASSERT_EQ(desktop.captioned.size(), 2);
    EXPECT_TRUE(desktop.captioned[0].startsWith("Error: Se Presentó un error ( "))
        << desktop.captioned[0].toStdString();
    EXPECT_TRUE(desktop.captioned[0].endsWith(" )| Al procesar la Tabla DNT"))
        << desktop.captioned[0].toStdString();
    EXPECT_EQ(desktop.captioned[1], "Revise: Dias de Turnos No encontrados del 01.01.2026 Al 09.03.2026");

    // A period that is not there owes no hours.
    ctx.glo.mes = "09";
    drive([&] { core::winLiqPtud(ctx, Request::None); },
          [&](Screen& window) { EXPECT_EQ(window.text("?LOC:HRSPERIODO"), "0.00"); });

    // Without the payroll parameters it stops with the error and the driver's message alone.
    const db::Error failure{db::Error::Kind::Failed, "sin parámetros"};
    // Throws the very error whose summary is compared below, so no other text may reach the user.
    ctx.db.onStatement = [&](const QString& text) {
        if (text.contains("FROM VSY")) throw failure;
    };
    EXPECT_EQ(core::winLiqPtud(ctx, Request::None), Response::Cancelled);
    ctx.db.onStatement = {};
    EXPECT_EQ(desktop.stops, Lines{failure.summary()});
    // Nothing is copied here, unlike in a run that leaves its statement on the clipboard.
    EXPECT_EQ(desktop.clipboard, "");
}

}  // namespace
}  // namespace qarv::test

namespace qarv::test {
namespace {

class SampleLiquidation : public World {
protected:
    SampleLiquidation() {
        fillSample(60);
        desktop.hasUser = false;
        ctx.vrt.tmpFile = path("liquidacion");
        // The approved shift records wait in the second half of February.
        const Cpr cpr = fetchPeriod(ctx.db, {"01", "PL", "2026", "02", "02"}).value();
        ctx.glo.setPeriod(cpr);
        // The period's own dates are the widest range that a run accepts.
        ctx.glo.f_inicial = cpr.fch_ini_tur;
        ctx.glo.f_final = cpr.fch_fin_tur;
    }

    // The concepts liquidated, and how many lines in all.
    std::pair<Lines, int> liquidated() {
        Lines concepts;
        int lines = 0;
        // One row for each concept, in order, so the list has no repeats and the counts add up to
        // the number of lines.
        auto rows = ctx.db.query("SELECT CONCEPTO, COUNT(*) FROM PTLQ GROUP BY CONCEPTO ORDER BY CONCEPTO");
        while (rows.next()) {
            concepts += rows.text(0);
            lines += rows.integer(1);
        }
        return {concepts, lines};
    }
};

TEST_F(SampleLiquidation, TheWaitingPeriodPaysDaysNightsHolidaysOvertimeAndPaidRest) {
    ASSERT_EQ(core::srcPtlq(ctx, {"A", "", false}), Outcome::Done);
    const auto [concepts, lines] = liquidated();
    EXPECT_EQ(concepts, (Lines{"001", "002", "010", "020", "021", "030", "031"}));

    // The real marks are also those of the records that are not yet approved.
    desktop.answers = {true};
    // The first run's lines are replaced and not added to, so the second count stands on its own.
    ASSERT_EQ(core::srcPtlq(ctx, {"R", "", false}), Outcome::Done);
    EXPECT_EQ(liquidated().first, concepts);
    // More lines but no new concept: the extra records are shifts of the same kinds.
    EXPECT_GT(liquidated().second, lines);
}

}  // namespace
}  // namespace qarv::test
