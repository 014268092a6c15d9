// Reads a file of clock marks under an import policy.
#pragma once

#include "shiftgen/inconsistency_report.h"
#include "shiftgen/line_reader.h"
#include "shiftgen/mark_queue.h"

namespace qarv::shiftgen {

enum class LineHolds {
    OneMark,
    // A mark, and a second one at the line's exit.
    TwoMarks,
    // A pair, which is kept as one mark.
    Pair,
};

void leePlano(Context& ctx, LineReader& file, const FieldEngine& fields, LineHolds holds,
              const Tracer& tracer, MarkQueue& marks, Inconsistencies& found);

}  // namespace qarv::shiftgen
