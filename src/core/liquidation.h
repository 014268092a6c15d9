// The liquidation: the shift records of the selected payroll, or its real clock marks, become hours per
// employee, date and pay concept (PTLQ) over GLO:F_INICIAL to GLO:F_FINAL, in one transaction.
#pragma once

#include "shared/context.h"

namespace qarv::core {

inline constexpr auto liquidationTag = "qarv:WinPTLQ";

struct Liquidation {
    // "A" and "T" take the shift records; anything else the real clock marks.
    QString basis;
    // Only that company's employees, when the module handles several.
    QString company;
    // Whether the trace lines are written.
    bool traced = true;
    // Whether the report follows.
    bool reports = true;
};

// Replaces the period's earlier liquidation, after asking, and prints the report. A period or payroll type
// that is not there, or a range that is reversed or leaves the period's time dates, is refused before the
// question. Whatever went wrong has been reported when this returns; a report that did not go out fails the
// run, though the hours stay, as its message says.
Outcome srcPtlq(Context& ctx, const Liquidation& job);

// The header line that the window writes before each run.
void writeLiquidationHeader(Context& ctx);

// For a caller without the window: every trace line is appended to the log as the caller left it. Only the
// window writes a header, reads the debug switch and empties the log.
Outcome srcPtlqAlone(Context& ctx, const QString& basis, const QString& company);

bool debugsLiquidation(Context& ctx);

}  // namespace qarv::core
