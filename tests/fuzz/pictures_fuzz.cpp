// A display picture, as configuration, a report or a window names it, and a text typed under it.
//
// The first line is the picture, the rest is what a user typed. Every kind of value is shown under the
// picture, and what was read must show and read back as itself.

#include <QRegularExpression>

#include <cstdio>
#include <limits>

#include "fuzz_input.h"
#include "platform/values/picture.h"

using namespace qarv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = fuzz::textOf(data, size);
    const qsizetype end = input.indexOf(u'\n');
    const QString text = input.left(end);
    const QString typed = end < 0 ? QString{} : input.mid(end + 1);

    const Picture picture{text};
    for (const Value& value :
         {Value{}, Value{typed}, Value{int64_t{0}}, Value{std::numeric_limits<int64_t>::min()},
          Value{std::numeric_limits<int64_t>::max()}, Value{-1234567.895}, Value{1e300}, Value{-1e-300},
          Value{std::numeric_limits<double>::infinity()}, Value{std::numeric_limits<double>::quiet_NaN()},
          Value{Date::of(2026, 3, 2)}, Value{Date{1}}, Value{Date{999999}}, Value{Time::of(8, 30)},
          Value{Time::endOfDay()}, Value{Instant{Date::of(2026, 3, 2), Time::of(23, 59)}}})
        picture.format(value);
    const auto read = picture.read(typed);
    if (!read) return 0;

    // A clerk who only passes through a field changes nothing: what it shows reads back as itself. Dates are
    // typed day first, so only the pictures that show them so are held to it.
    static const QRegularExpression dayFirst{R"(^@?d[56][.-]?$)"};
    if (picture.kind() == Picture::Kind::Date && !dayFirst.match(text.trimmed().toLower()).hasMatch())
        return 0;
    const QString shown = picture.format(*read);
    const auto again = picture.read(shown);
    if (!again || picture.format(*again) != shown) {
        fprintf(stderr, "\"%s\" shows \"%s\", which reads back as \"%s\"\n", qPrintable(text),
                qPrintable(shown), again ? qPrintable(picture.format(*again)) : "nothing");
        abort();
    }
    return 0;
}
