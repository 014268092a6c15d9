/*
 * Pins down how dates, times, decimals, texts and pictures turn into what people read, and how
 * typed text turns back into values. The decimal and picture tests are tables run through one
 * call, so a new case is one more row. Refused input comes back as an empty result, which the
 * checks rely on.
 */
#include <qarv/qarv.h>

#include "platform/values/decimal.h"
#include "platform/values/encoding.h"
#include "support/world.h"

namespace qarv::test {
namespace {

TEST(Dates, KeepTheirEpochAndRefuseImpossibleDays) {
    EXPECT_EQ(day("1970-01-01").number(), QARV_DATE_1970);
    EXPECT_EQ(day("2026-03-01").weekday(), 0);
    EXPECT_EQ(day("2024-02-28") + 2, day("2024-03-01"));
    // Besides days that do not exist, a missing leading zero and a trailing letter are refused.
    for (const QString text : {"2026-02-29", "2026-13-01", "2026-3-2", "0000-00-00", "2026-03-0x"})
        EXPECT_FALSE(Date::fromIso(text));
}

// Midnight differs from an empty time, yet an instant made with an empty time falls on midnight.
// Times count hundredths of a second, so 5999 is 59.99 seconds. Time::of takes 25 hours and the
// instant carries the extra hour into the next day, while the text 24:00 is refused.
TEST(Instants, MidnightIsATimeAndLateTimesRunIntoTheNextDay) {
    EXPECT_TRUE(at("00:00"));
    EXPECT_EQ((Instant{day("2026-03-02"), {}}), instant("2026-03-02 00:00"));
    EXPECT_EQ(iso(Instant{day("2026-03-02"), Time::of(8, 0) + 5999}), "2026-03-02T08:00:59.990");
    EXPECT_EQ(iso(Instant{day("2026-03-02"), Time::of(25, 0)}), "2026-03-03T01:00:00.000");
    EXPECT_FALSE(Time::fromIso(u"24:00"));
}

// As doubles, 1.005 and 2.675 lie slightly below the half, so rounding has to go by the decimal
// they stand for. A negative that rounds to zero loses its sign.
TEST(Decimals, RoundHalvesAwayFromZero) {
    const std::tuple<double, int, const char*> cases[] = {
        {7.25, 1, "7.3"},
        {7.24, 1, "7.2"},
        {1.005, 2, "1.01"},
        {-1.005, 2, "-1.01"},
        {2.675, 2, "2.68"},
        {-0.004, 2, "0"},
        {123456789.125, 2, "123456789.13"},
        {0.1 + 0.2 + 0.15, 1, "0.5"},
    };
    for (const auto& [value, places, expected] : cases) EXPECT_EQ(plain(roundTo(value, places)), expected);
}

// Thirds stop at fourteen digits, counting the zero before the point, and the binary tail of 0.1 +
// 0.2 does not show.
TEST(Decimals, PrintWithTheDecimalsTheyNeed) {
    const std::pair<double, const char*> cases[] = {
        {8, "8"},
        {0.07, "0.07"},
        {-1.5, "-1.5"},
        {-0.0, "0"},
        {-0.004, "-0.004"},
        {1.0 / 3, "0.3333333333333"},
        {200.0 / 3, "66.666666666667"},
        {0.1 + 0.2, "0.3"},
        {123456789.12, "123456789.12"},
        {1e12, "1000000000000"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(plain(value), expected) << value;
    // Every whole number of hundredths, against the two decimals that it has.
    for (int64_t hundredths = -2'000'000; hundredths <= 2'000'000; hundredths += 7) {
        // Seven shares no factor with 100, so the steps still reach every pair of decimals.
        const double value = static_cast<double>(hundredths) / 100;
        QString two = QString::number(value, 'f', 2);
        while (two.endsWith(u'0')) two.chop(1);
        // The loop stops at the point, so 20.00 becomes "20." and keeps the zero of 20 when the
        // point goes too.
        if (two.endsWith(u'.')) two.chop(1);
        ASSERT_EQ(plain(value), two == u"-0" ? "0" : two) << hundredths;
    }
}

// Length counts characters, not UTF-16 units: the emoji has two units but takes one place. A
// leading blank counts in a code, a trailing one does not.
TEST(Texts, CountCharactersAndCompareAsCodes) {
    EXPECT_EQ(Text<4>{"Muñoz"}, "Muño");
    EXPECT_EQ(Text<2>{"a😀b"}, "a😀");
    EXPECT_TRUE(sameCode("peña  ", "PEÑA"));
    EXPECT_FALSE(sameCode(" a", "a"));
    EXPECT_TRUE(CodeSet{"ab "}.contains("AB"));
}

TEST(Texts, LinesMayBeInEitherEncoding) {
    // The literal is split because the "a" would otherwise be read as one more hex digit after B1.
    EXPECT_EQ(decodeLine("\xEF\xBB\xBFPe\xC3\xB1"
                         "a\r\n"),
              "Peña");
    // These bytes are not valid UTF-8, so the line is read as Windows-1252.
    EXPECT_EQ(decodeLine("\x80 Pe\xF1\n"), "€ Peñ");
    EXPECT_EQ(toWindows1252("ñ€→"), "\xF1\x80?");
}

TEST(Pictures, Format) {
    const std::tuple<const char*, Value, const char*> cases[] = {
        {"@n-15.2b", -1234567.895, "-1,234,567.90"},
        {"@n-7.2b", 0.0, ""},
        {"@n3", 12345, "12,345"},
        {"@n_7", 12345, "12345"},
        {"n015.2", 8.5, "000000000008.50"},
        {"@D12", day("2026-03-02"), "20260302"},
        {"@d6.", instant("2026-03-02 08:00"), "02.03.2026"},
        {"@d6.", Date{}, ""},
        {"@t4.", at("00:00"), "00.00.00"},
        {"@s3", "Año nuevo", "Año"},
        {"no picture", 1.5, "1.5"},
    };
    for (const auto& [picture, value, expected] : cases)
        EXPECT_EQ(Picture{picture}.format(value), expected) << picture;
}

// The comma is a decimal sign in -7,5 but groups thousands in 1,500.25. Reading is stricter than
// printing: @n3 prints 12345 whole but refuses a typed 1000. Doubles near the last number lie 64
// apart, and none equals it.
TEST(Pictures, ReadWhatAClerkTypes) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"@d6.", "2.3.26", "2026-03-02"},
        {"@d6.", "02032026", "2026-03-02"},
        {"@d6.", "31.02.2026", "refused"},
        {"@t1", "830", "08:30"},
        {"@t1", "0", "00:00"},
        {"@t1", "24:00", "refused"},
        // As a picture with dashes shows it.
        {"@t4-", "00-00-00", "00:00"},
        {"@t4-", "23-59-30", "23:59:30"},
        {"@n-9.2", "-7,5", "-7.5"},
        {"@n-15.2", "1,500.25", "1500.25"},
        {"@n-15.2", "1.500", "refused"},
        {"@n3", "-1", "refused"},
        {"@n3", "1000", "refused"},
        {"@n3", "1e2", "refused"},
        {"@n021.2", "000000000000000123.50", "123.5"},
        {"@n28.8", "555588888888888884", "refused"},
    };
    for (const auto& [picture, typed, expected] : cases)
        EXPECT_EQ(Picture{picture}.read(typed).value_or("refused").text(), expected) << typed;
}

}  // namespace
}  // namespace qarv::test
