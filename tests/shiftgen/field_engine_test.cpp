/*
 * Pins down how policy rows turn one fixed-width line into dates, times and codes, and how a
 * file's lines are numbered and decoded before that. Tests build rows with field() and pass them
 * with a line to conform(), which makes a new engine for the call, so nothing carries over from
 * one line to the next. The last test reads a real file instead.
 */
#include "shiftgen/field_engine.h"
#include "shiftgen/line_reader.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using namespace shiftgen;

// Positions count from 1. Giving a fallback also sets val_def to "S"; a test that wants another
// val_def must set it on the returned row.
Plx field(const char* target, int from, int16_t length, const char* description = "",
          const char* fallback = "") {
    return {.descripcion = description,
            .campo_rel = target,
            .pos_i = from,
            .longitud = length,
            .tipo = "A",
            .val_def = *fallback ? "S" : "",
            .val_a = fallback};
}

ConformedLine conform(std::vector<Plx> rows, const QString& line, FieldOptions options = {}) {
    const Tracer silent;
    return FieldEngine{std::move(rows), options, silent}.conforma(line);
}

TEST(FieldEngine, ReadsDatesAndTimesAndNeverRollsAnImpossibleOneOver) {
    const struct {
        const char *dateFormat, *timeFormat, *line, *expected;
    } cases[] = {
        {"", "", "20240715 0730", "2024-07-15 07:30"},
        {"ddmmaaaa", "HORA_COMA", "15072024  7,30", "2024-07-15 07:30"},
        {"MMDDAAAA", "HH:MM", "07152024 07:30", "2024-07-15 07:30"},
        {"MMDDAA_COMA", "", "07,15,24  875", "2024-07-15 09:15"},
        {"", "", "20240731 2400", "2024-08-01 00:00"},
        {"", "", "20240731 2360", "2024-08-01 00:00"},
        {"", "", "20240715", "unreadable"},
        {"", "", "20240715 2361", "unreadable"},
        {"", "", "20240715 2575", "unreadable"},
        {"", "", "20240715 9999", "unreadable"},
        {"", "", "99991231 2400", "unreadable"},
        {"", "", "15072024 0730", "unreadable"},
        {"", "", "20240230 0730", "unreadable"},
        {"", "", "2024O715 0730", "unreadable"},
        {"", "", "         0730", "unreadable"},
        {"", "", "20240715 07:30", "unreadable"},
        {"", "", "20240715 -730", "unreadable"},
    };
    // Both rules must give the same text, as seconds are not shown. Minutes above 59 carry while
    // the total stays within the day: 875 is 8 x 60 + 75 = 555 minutes, 09:15, and 2360 is 1440,
    // the next midnight, but 2361 is 1441 and is refused.
    for (const auto& each : cases)
        for (const TimeRule rule : {TimeRule::Exact, TimeRule::EndOfMinute}) {
            const auto line = conform(
                {field("FCH_PRG_DATE", 1, 8, each.dateFormat), field("fch_prg_time", 10, 5, each.timeFormat)},
                each.line, {.time = rule});
            EXPECT_EQ(line.readable ? iso(line.fch_prg.date) + " " + hhmm(line.fch_prg.time) : "unreadable",
                      QString{each.expected})
                << each.line;
        }
    // In hundredths of a second 08:00 is 2880000 and 07:30 is 2700000, so the first result lies
    // 6000 above its minute and the second 5999. Both offsets are pinned.
    EXPECT_EQ(conformaHora("0800", TimeRule::EndOfMinute)->number(), 2886000);
    EXPECT_EQ(conformaHora("0730", TimeRule::EndOfMinute)->number(), 2705999);
    EXPECT_EQ(conformaHora("0730", TimeRule::Exact), at("07:30"));
}

// A line that holds a pair cannot be read when either of its times is blank beside its date; an exit that is
// not there at all is none.
TEST(FieldEngine, ReadsAPairOnlyWhenEachTimeStandsBesideItsDate) {
    const std::vector rows{field("HORA_ENTRADA_DATE", 1, 8), field("HORA_ENTRADA_TIME", 10, 4),
                           field("HORA_SALIDA_DATE", 15, 8), field("HORA_SALIDA_TIME", 24, 4)};
    const auto shown = [](Instant at) { return at ? iso(at.date) + " " + hhmm(at.time) : QString{}; };
    const auto read = [&](const char* text) {
        const auto line = conform(rows, text);
        return line.readable ? shown(line.hora_entrada) + " - " + shown(line.hora_salida)
                             : QString{"unreadable"};
    };
    // 0000 is a time and not a blank, so this entry reads as midnight.
    EXPECT_EQ(read("20260302 0000 20260302 2400"), "2026-03-02 00:00 - 2026-03-03 00:00");
    EXPECT_EQ(read("20260302 0800"), "2026-03-02 08:00 - ");
    EXPECT_EQ(read("20260302      20260302 2400"), "unreadable");
    EXPECT_EQ(read("20260302 0800 20260302"), "unreadable");
}

TEST(FieldEngine, FillsCodesFromTheLineOrTheirDefaults) {
    Plx lowerCase = field("AREA", 1, 2, "", "ZZ");
    lowerCase.val_def = "s";
    const std::vector rows{field("empleado", 3, 6, "cédula %t%"),
                           field("Turno", 3, 6),
                           field("ccosto", 1, 3, "", "110199"),
                           lowerCase,
                           field("DPTO", 0, 2),
                           field("Concepto", 9, 3),
                           field("F_NOVEDAD", 12, 8)};
    // The emoji takes two UTF-16 units but one position, so the employee still starts at 3. %t%
    // strips its leading zeros, Turno keeps four characters of the same span, and the default
    // 110199 is cut to its length of 3. A lower-case "s" switches no default on, so AREA comes
    // from the line.
    const auto mark = conform(rows, "Ñ😀000123K0120240715");
    EXPECT_EQ((Lines{mark.empleado, mark.codes.turno, mark.codes.ccosto, mark.codes.area, mark.codes.dpto,
                     mark.codes.concepto}),
              (Lines{"123", "0001", "110", "Ñ😀", "", ""}));
    const auto novelty = conform(rows, "AB000123K0120240715", {.targets = Targets::Novelties});
    EXPECT_EQ(novelty.codes.concepto, "K01");
    EXPECT_EQ(novelty.f_novedad, day("2024-07-15"));
}

TEST(FieldEngine, TellsEntriesFromExitsByTheCodeRows) {
    const std::vector rows{field("", 1, 2, "de %entrada%", "01"), field("", 1, 2, "%Salida%", "02")};
    EXPECT_EQ(conform(rows, "01").tipoEntradaSalida, "E");
    EXPECT_EQ(conform(rows, "02").tipoEntradaSalida, "S");
    // With code rows present an unknown code gives "0"; without percent signs round the word there
    // is no code row, and the result stays empty.
    EXPECT_EQ(conform(rows, "03").tipoEntradaSalida, "0");
    EXPECT_EQ(conform({field("", 1, 2, "Entrada", "01")}, "01").tipoEntradaSalida, "");
}

using InputFile = World;

TEST_F(InputFile, GivesItsLinesWithTheirNumbersAndPassesOverBlankOnes) {
    // The literal is split after \xF1 because the hex escape would take the following "a" as
    // another digit. Blank lines are counted though not returned, hence 4 after 1, and 300
    // characters are cut to 250.
    LineReader file{writeText("in.txt",
                              "\xEF\xBB\xBFuno\r\n \t\r\n\nPe\xF1"
                              "a\n" +
                                  QByteArray(300, 'x') + "\n\x1a")};
    Lines read;
    while (const auto line = file.next()) read += QString::number(line->number) + " " + line->text;
    EXPECT_EQ(read, (Lines{"1 uno", "4 Peña", "5 " + QString(250, u'x')}));
}

}  // namespace
}  // namespace qarv::test
