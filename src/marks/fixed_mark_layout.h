// The fixed layout of a file of clock marks: 33 characters a line, of which the date, the time, a function
// code, a schedule and the employee's identification are read. A rule: nothing here reads a file.
#pragma once

#include "shared/records.h"

namespace qarv::marks {

struct FixedMark {
    QString identification;
    // False when the date or the time is impossible or not digits; the mark is then not taken.
    bool readable = true;
    Instant at;
    // "E", "S", "03", or the file's own function code.
    QString tipoMov;
    QString turno;
};

// Nothing for a line whose function code "00" skips it. `asNumber` rewrites the identification as a whole
// number, without its leading zeros.
std::optional<FixedMark> readFixedLine(const QString& line, bool asNumber);

}  // namespace qarv::marks
