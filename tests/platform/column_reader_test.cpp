#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/db/column_reader.h"

namespace qarv {
namespace {

// Both drivers hand the cursor bytes: a value reads as Instant::fromIso reads its text, in the form either
// engine selects (with a T or a blank between day and time) or any other, whether its day was met in the
// column before, met in another column, or pushed out of its slot by another day.
TEST(ColumnReader, ReadsEveryDateTimeAsItsText) {
    const std::vector<std::string> texts{
        "2026-03-02T08:00:59.990",
        "2026-03-02 08:00:59.990",
        "2026-03-02",
        "2026-04-02 23:59:59.999",
        "2026-05-02T00:00:00.000",
        "2026-03-12 07:00:00.010",
        "2026-02-30 08:00:00.000",
        "2026-03-02 24:00:00.000",
        "2026-03-02 08:60:00.000",
        "2026-03-02 08:00:59.9x0",
        "2026-03-02X08:00:59.990",
        "2026-03-02T08:00",
        "1900-01-01 00:00:00.000",
        "",
    };
    const db::ColumnReader reader;
    for (int round = 0; round < 2; ++round)
        for (int column = 0; column < 2; ++column)
            for (const std::string& text : texts) {
                SCOPED_TRACE(text);
                const auto size = static_cast<int>(text.size());
                EXPECT_EQ(reader.instant(column, text.data(), size).ticks(),
                          Instant::fromIso(QString::fromStdString(text)).value_or(Instant{}).ticks());
            }
}

// A short text that comes back down a column is shared, also after others came between; one that changes,
// one pushed out by newer ones, or a long one, is read anew.
TEST(ColumnReader, ReadsEachTextAsItsBytes) {
    const db::ColumnReader reader;
    for (const char* text : {"E1", "E1",
                             "\xc3\x91"
                             "U",
                             "E1", "a code longer than fifteen", "E1", "E2", "E10", "E1", "E3", "E4", "E5",
                             "E1", "E2", "E", "E12", "E2", "E1"})
        EXPECT_EQ(reader.text(0, text, static_cast<int>(std::strlen(text))), QString::fromUtf8(text));
}

}  // namespace
}  // namespace qarv
