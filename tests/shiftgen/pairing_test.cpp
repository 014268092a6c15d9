// The five pairing modes, as the shift records that a clerk would find: each mark and each row is written
// with its day of March 2026 (or day/month), and a row that will not be liquidated ends in "(0)".
#include "shiftgen/pairing.h"
#include "shiftgen/slot_trace.h"
#include "shiftgen/verification.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using namespace shiftgen;

struct Case {
    const char* name;
    const char* mode;
    // Any of "noches" (EMP:VAR_TRA_10 above 0), "produccion" (HCP:SalidaProduccion S), "factor 1.5",
    // "mes" (a monthly period in place of the first fortnight) and "noche antes" (a night schedule the day
    // before the period).
    const char* given;
    // Queued in the order written, not by time: "- 2 17:00, - 2 08:00" reaches the pairing with
    // the later hour first.
    const char* marks;
    const char* rows;
};

Date dayOfMarch(const QString& text) {
    const QStringList parts = text.split(u'/');
    return Date::of(2026, parts.size() > 1 ? parts[1].toInt() : 3, parts[0].toInt());
}

Instant momentOf(const QString& dayText, const QString& timeText) {
    return {dayOfMarch(dayText), at(timeText)};
}

// "E 1 08:00" is an entry, "S 1 17:00" an exit, "- 1 08:00" a mark without code, "0 1 08:00" one that is
// neither; "1 08:00 > 1 17:00" is a line that holds a whole pair.
// Through a queue, as a run gathers them: the kind of a mark is among its codes.
const Marks& marksOf(const QString& text, MarkQueue& queue) {
    // Static because the function answers a reference: text without marks leaves the queue with no
    // employee, so there would be no first entry to refer to.
    static const Marks none;
    for (const QString& each : text.split(", ", Qt::SkipEmptyParts)) {
        const QStringList words = each.split(u' ');
        Mark mark;
        MarkCodes codes;
        if (words.size() == 5) {
            mark.entrada = momentOf(words[0], words[1]);
            mark.salida = momentOf(words[3], words[4]);
            mark.at = mark.entrada;
        } else {
            // A "-" becomes the number 0, no code at all, while "0" becomes the character '0',
            // whose value is 48: a code that is there but names neither an entry nor an exit.
            codes.kind = words[0] == u"-" ? 0 : words[0].at(0).toLatin1();
            mark.at = momentOf(words[1], words[2]);
        }
        // One employee for all marks, so that the queue's map has a single entry and begin() finds
        // it.
        queue.add("E1", mark, codes);
    }
    return queue.empty() ? none : queue.byEmployee().begin()->second;
}

QString written(Instant moment) {
    if (!moment) return "?";
    const Date date = moment.date;
    return QString::number(date.day()) + (date.month() == 3 ? "" : "/" + QString::number(date.month())) +
           " " + (moment.time ? hhmm(moment.time) : "--:--");
}

QString written(const Shift& shift) {
    QString row = written(shift.entrada) + " - " + written(shift.salida);
    // The day is named only where the shift counts for another day than its first known mark. An
    // exit on the 3rd at 06:00 with 8 assumed hours enters on the 2nd at 22:00 but belongs to the
    // 3rd: "dia 3 2 22:00 - 3 06:00".
    if (shift.day != (shift.entrada ? shift.entrada.date : shift.salida.date))
        row = "dia " + QString::number(shift.day.day()) + " " + row;
    if (!isBlank(shift.observaciones)) row += " " + clip(shift.observaciones).trimmed();
    return shift.valid ? row : row + " (0)";
}

// The rows that the writer makes of the pairs; a lone exit on the period's first day gives none.
QString rowsOf(const Case& each) {
    // The conditions are found as substrings, so no keyword may occur inside another: "noches" and
    // "noche antes" begin alike, yet neither contains the other.
    const QString given{each.given};
    const PairingRules rules{{day("2026-03-01"), day(given.contains("mes") ? "2026-03-31" : "2026-03-15")},
                             each.mode,
                             given.contains("produccion") ? "S" : ""};
    const Worker worker{.code = "E1",
                        .var_tra_10 = given.contains("noches") ? 1.0 : 0.0,
                        .assumedTicks = given.contains("factor 1.5") ? 12 * ticksPerHour : 8 * ticksPerHour,
                        .cambiaDia = given.contains("noche antes")};
    MarkQueue queue;
    const Marks& marks = marksOf(each.marks, queue);
    const Tracer silent;

    std::vector<Pair> pairs;
    std::vector<Shift> shifts;
    // The two modes by code work on slots that are verified and settled one by one; the other
    // three leave shifts empty, and the loop after the switch settles their pairs.
    switch (rules.mode()) {
        case PairingMode::ByCode:
        case PairingMode::Compared: {
            SlotTrace trace{silent, rules.bscEntSal};
            pairs = entradaSalidasVector(marks, worker, rules, trace).pairs;
            // Only the compared mode passes hours to assume. With E 2 08:00, E 2 10:00, S 2 17:00
            // the first entry stays open as "2 08:00 - ?" in mode V and ends at 16:00 in mode C.
            const bool assumes = rules.mode() == PairingMode::Compared;
            for (Pair& slot : pairs) {
                if (slot.empty()) continue;
                slot.error = verifySlot(slot, rules.range.from);
                if (slot.error != PairError::EarlierShift)
                    shifts.push_back(
                        settleSlot(slot, assumes ? std::optional{worker.assumedTicks} : std::nullopt));
            }
            break;
        }
        case PairingMode::Alternating:
            pairs = asumaEntradaSalidas(marks, worker, rules, silent);
            asume(pairs, worker, 1, silent);
            break;
        case PairingMode::OneLine: pairs = creaQptud(marks, worker, silent); break;
        case PairingMode::DayByDay: pairs = parejasPorDia(marks, worker, rules, silent); break;
    }
    if (shifts.empty())
        for (const Pair& pair : pairs) shifts.push_back(settleLine(pair, rules.mode()));
    QStringList rows;
    for (const Shift& shift : shifts) rows += written(shift);
    return rows.join(", ");
}

void expectRows(const std::vector<Case>& cases) {
    for (const Case& each : cases) EXPECT_EQ(rowsOf(each), QString{each.rows}) << each.name;
}

// An open entry or a second exit gives a row of its own. Marks without a code take turns in the
// order queued, so 17:00 followed by 08:00 is an inverted pair, not a sorted one. The fortnight
// ends on the 15th, but marks of the 16th still count: 06:00 closes the night of the 15th, and the
// entry at 22:00 stays open because the exit of the 17th is not taken.
TEST(Pairing, ByCodeTakesTheCodesAsTheyCome) {
    expectRows({
        {"two days", "V", "", "E 2 08:00, S 2 17:00, E 3 08:00, S 3 17:00",
         "2 08:00 - 2 17:00, 3 08:00 - 3 17:00"},
        {"night shift", "v", "", "E 2 22:00, S 3 06:00", "2 22:00 - 3 06:00"},
        {"two entries", "V", "", "E 2 08:00, E 2 10:00, S 2 17:00",
         "2 08:00 - ? 15 - ENTRO Y NO SALIO (0), 2 10:00 - 2 17:00"},
        {"two exits", "V", "", "E 2 08:00, S 2 12:00, S 2 17:00, E 3 08:00, S 3 17:00",
         "2 08:00 - 2 12:00, 2 --:-- - 2 17:00 17 - NO ENTRO PERO SALIO (0), 3 08:00 - 3 17:00"},
        {"an exit first", "V", "", "S 2 07:00, E 2 08:00, S 2 17:00",
         "2 --:-- - 2 07:00 17 - NO ENTRO PERO SALIO (0), 2 08:00 - 2 17:00"},
        {"lone exit of the first day closes February", "V", "", "S 1 06:00, E 1 08:00, S 1 17:00",
         "1 08:00 - 1 17:00"},
        {"no codes alternate", "V", "", "- 2 17:00, - 2 08:00, - 3 08:00, - 3 17:00",
         "2 17:00 - 2 08:00 16 - ENTRO Y SALIO EL MISMO DIA PERO LAS HORAS ESTAN INVERTIDAS (0), "
         "3 08:00 - 3 17:00"},
        {"same time", "V", "", "E 2 08:00, S 2 08:00",
         "2 08:00 - 2 08:00 19 - ENTRADA Y SALIDA A LA MISMA HORA (0)"},
        {"the day after the period", "V", "", "E 15 22:00, S 16 06:00, E 16 22:00, S 17 06:00",
         "15 22:00 - 16 06:00, 16 22:00 - ? 15 - ENTRO Y NO SALIO (0)"},
        {"before the period", "V", "", "E 28/2 08:00, S 28/2 17:00, E 2 08:00, S 2 17:00",
         "2 08:00 - 2 17:00"},
    });
}

// A day worker's entry and exit on two dates are not joined: 22:00 plus 8 hours and 06:00 minus 8
// hours give two rows with the same hours. An entry 30 minutes after another of the same day
// counts as its repeat and leaves the exit alone, so 17:00 minus 8 hours gives 09:00; an entry two
// hours later opens a pair.
TEST(Pairing, ComparedCodesKeepTheAlternationAndAssumeEightHours) {
    // The note says 8 hours even where factor 1.5 assumes 12: the exit at 07:00 gets an entry at
    // 19:00 of the day before.
    expectRows({
        {"night shift of a day worker", "C", "", "E 2 22:00, S 3 06:00",
         "2 22:00 - 3 06:00 15 - ENTRO Y NO SALIO Asume 8 horas, "
         "dia 3 2 22:00 - 3 06:00 17 - NO ENTRO PERO SALIO Asume 8 horas"},
        {"night shift of a night worker", "C", "noches", "E 2 22:00, S 3 06:00", "2 22:00 - 3 06:00"},
        {"production exits cross midnight", "C", "produccion", "E 2 22:00, S 3 06:00", "2 22:00 - 3 06:00"},
        {"a repeated entry", "C", "", "E 2 08:00, E 2 08:30, S 2 17:00",
         "2 08:00 - 2 16:00 15 - ENTRO Y NO SALIO Asume 8 horas, "
         "2 09:00 - 2 17:00 17 - NO ENTRO PERO SALIO Asume 8 horas"},
        {"today's entry is no repeat of yesterday's", "C", "", "E 2 08:00, E 3 08:30, S 3 17:00",
         "2 08:00 - 2 16:00 15 - ENTRO Y NO SALIO Asume 8 horas, 3 08:30 - 3 17:00"},
        {"a second entry", "C", "", "E 2 08:00, E 2 10:00, S 2 17:00",
         "2 08:00 - 2 16:00 15 - ENTRO Y NO SALIO Asume 8 horas, 2 10:00 - 2 17:00"},
        {"an exit before the day's entry", "C", "factor 1.5", "S 2 07:00, E 2 20:00",
         "dia 2 1 19:00 - 2 07:00 17 - NO ENTRO PERO SALIO Asume 8 horas, "
         "2 20:00 - 3 08:00 15 - ENTRO Y NO SALIO Asume 8 horas"},
        {"later exits overwrite the lone one", "C", "", "E 2 08:00, S 2 12:00, S 2 12:05, S 2 17:00",
         "2 08:00 - 2 12:00, 2 09:00 - 2 17:00 17 - NO ENTRO PERO SALIO Asume 8 horas"},
        {"a mark without direction", "C", "", "E 2 08:00, 0 2 12:00, E 2 13:00, S 2 17:00",
         "2 08:00 - 2 16:00 15 - ENTRO Y NO SALIO Asume 8 horas, 2 13:00 - 2 17:00"},
    });
}

// The first mark decides how the turns begin. At 23:00 it is taken as an exit and gets an entry 8
// hours earlier, 15:00; at 02:00 it is dropped. For a day worker 03:00 still closes the entry of
// 22:00, while 06:00 becomes an entry of its own, so both get assumed exits.
TEST(Pairing, AlternationWithoutCodesAndTheEightHourPass) {
    // Marks of the day after the period serve only to close its last night: 03:00 on the 16th ends
    // the entry of 22:00 on the 15th, while 08:00 and 17:00 give no row.
    expectRows({
        {"two days", "N", "", "- 2 08:00, - 2 17:00, - 3 08:00, - 3 17:00",
         "2 08:00 - 2 17:00, 3 08:00 - 3 17:00"},
        {"first mark late at night", "N", "", "- 2 23:00, - 3 07:00, - 3 23:00",
         "2 15:00 - 2 23:00, 3 07:00 - 3 23:00"},
        {"first mark in the small hours", "N", "", "- 2 02:00, - 2 08:00, - 2 17:00", "2 08:00 - 2 17:00"},
        {"a forgotten exit", "N", "", "- 2 08:00, - 3 17:00",
         "2 08:00 - 2 16:00 Asume 8 horas, 3 17:00 - 4 01:00 Asume 8 horas"},
        {"a night in between", "N", "", "- 2 08:00, - 2 16:00, - 3 22:00, - 4 06:00",
         "2 08:00 - 2 16:00, 3 22:00 - 4 06:00 Asume 8 horas, 4 06:00 - 4 14:00 Asume 8 horas"},
        {"an early exit closes the night", "N", "", "- 2 08:00, - 2 16:00, - 3 22:00, - 4 03:00",
         "2 08:00 - 2 16:00, 3 22:00 - 4 03:00"},
        {"a night worker", "N", "noches", "- 2 08:00, - 2 16:00, - 3 22:00, - 4 06:00",
         "2 08:00 - 2 16:00, 3 22:00 - 4 06:00"},
        {"two pairs in a day", "N", "", "- 2 08:00, - 2 12:00, - 2 14:00, - 2 18:00",
         "2 08:00 - 2 12:00, 2 14:00 - 2 18:00"},
        {"factor 1.5", "N", "factor 1.5", "- 2 20:00", "2 20:00 - 3 08:00 Asume 8 horas"},
        {"a night worker's entry after a day off stands for an exit", "N", "noches",
         "- 2 08:00, - 2 16:00, - 4 22:00", "2 08:00 - 2 16:00, 4 22:00 - 4 22:00"},
        {"of the day after, only the last night's exit", "N", "",
         "- 15 08:00, - 15 16:00, - 15 22:00, - 16 03:00, - 16 08:00, - 16 17:00",
         "15 08:00 - 15 16:00, 15 22:00 - 16 03:00"},
        {"a first mark at night stands for a shift that ended then", "N", "", "- 15 22:00, - 16 03:00",
         "15 14:00 - 15 22:00"},
        {"a monthly period keeps its first day", "N", "mes", "- 1 08:00, - 1 17:00, - 31 22:00, - 1/4 03:00",
         "1 08:00 - 1 17:00, 31 22:00 - 1/4 03:00"},
        {"production drops the first day's first mark", "N", "produccion",
         "- 1 06:00, - 1 14:00, - 2 06:00, - 2 14:00", "1 14:00 - 2 06:00, 2 14:00 - 2 22:00 Asume 8 horas"},
    });
}

// creaQptud gets no rules, hence no period to test against: day 20 passes although the fortnight
// ends on the 15th. Nor are the hours compared, so 17:00 to 08:00 carries no error, unlike in mode
// V.
TEST(Pairing, LinesThatHoldAWholePair) {
    expectRows({
        {"a day", "D", "", "2 08:00 > 2 17:00", "2 08:00 - 2 17:00"},
        {"a night", "D", "", "2 22:00 > 3 06:00", "2 22:00 - 3 06:00"},
        {"inverted, as the line says", "D", "", "2 17:00 > 2 08:00", "2 17:00 - 2 08:00"},
        {"outside the period, as the line says", "D", "", "20 08:00 > 20 17:00", "20 08:00 - 20 17:00"},
    });
}

// The next day's exit is used only when it comes before that day's own entry: after E 2 22:00, the
// exit of the 3rd at 17:00 belongs to the entry of the 3rd at 08:00. The day before the period is
// searched only for a worker with cambiaDia.
TEST(Pairing, DayByDayTakesTheDaysEntryAndItsEarliestExit) {
    expectRows({
        {"a day", "", "", "E 2 08:00, S 2 17:00", "2 08:00 - 2 17:00"},
        {"two exits", "S", "", "E 2 08:00, S 2 12:00, S 2 17:00",
         "2 08:00 - 2 12:00 Marcacion con 2 Salidas toma la menor"},
        {"nights", "x", "", "E 2 22:00, S 3 06:00, E 3 22:00, S 4 06:00",
         "2 22:00 - 3 06:00 Salio dia Siguiente, 3 22:00 - 4 06:00 Salio dia Siguiente"},
        {"a forgotten exit", "", "", "E 2 08:00, E 3 08:00, S 3 17:00",
         "2 08:00 - ? Entro y No salio (0), 3 08:00 - 3 17:00"},
        {"a forgotten entry", "", "", "S 2 17:00", "? - 2 17:00 Salio y No entro (0)"},
        {"the latest of two entries", "", "", "E 2 08:00, E 2 13:00, S 3 06:00",
         "2 13:00 - 3 06:00 Salio dia Siguiente"},
        {"an exit before the entry is an error", "", "", "S 2 06:00, E 2 22:00",
         "2 22:00 - 2 06:00 16 - ENTRO Y SALIO EL MISMO DIA PERO LAS HORAS ESTAN INVERTIDAS (0)"},
        {"the next day's exit after its own entry", "", "", "E 2 22:00, E 3 08:00, S 3 17:00",
         "2 22:00 - ? Entro y No salio (0), 3 08:00 - 3 17:00"},
        {"a night schedule the day before", "", "noche antes", "E 28/2 22:00, S 1 06:00",
         "28/2 22:00 - 1 06:00 Salio dia Siguiente"},
        {"without one, February is not looked at", "", "", "E 28/2 22:00, S 1 06:00",
         "? - 1 06:00 Salio y No entro (0)"},
    });
}

using PairingLimit = World;

TEST_F(PairingLimit, AnEmployeeHasAtMost155PairsARunAndEachMarkBeyondIsTraced) {
    MarkQueue queue;
    QStringList entries;
    // Eleven entries a day from 08:00 to 18:00, so the last, number 159, falls on the 15th at
    // 13:00. With no exit among them each entry needs a pair of its own.
    for (int i = 0; i < 160; ++i)
        entries += QString{"E %1 %2:00"}.arg(1 + i / 11).arg(i % 11 + 8, 2, 10, QChar{u'0'});
    const Marks& marks = marksOf(entries.join(", "), queue);
    const Tracer tracer{ctx.log, false};
    SlotTrace trace{tracer, "V"};
    const auto paired =
        entradaSalidasVector(marks, {.code = "E1"}, {{day("2026-03-01"), day("2026-03-31")}}, trace);
    EXPECT_EQ(paired.pairs.size(), 155);
    // The limit keeps the earliest marks: the last pair holds index 154, and the five marks from
    // 155 to 159 each leave a line in the log.
    EXPECT_EQ(paired.pairs.back().entrada, marks[154].at);
    EXPECT_EQ(traceLines().filter("EXCEDEN EL MAXIMO NUMERO DE MARCACIONES POR PERIODO = 155").size(), 5);
}

}  // namespace
}  // namespace qarv::test
