// A file of clock marks in the fixed layout of 33 characters a line, read as the loader of marks reads it.

#include "fuzz_input.h"
#include "marks/fixed_mark_layout.h"
#include "shiftgen/line_reader.h"

using namespace qarv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    shiftgen::LineReader file{fuzz::fileOf(fuzz::bytesOf(data, size))};
    if (!file.isOpen()) abort();
    while (const auto line = file.next())
        for (const bool asNumber : {false, true})
            if (const auto mark = marks::readFixedLine(line->text, asNumber); mark && mark->readable) {
                if (!mark->at.time) abort();
                fuzz::expectWithinCalendar(mark->at);
            }
    return 0;
}
