// The import: the marks of a file or of the clock's table become shift records, in one transaction.
#pragma once

#include "shared/context.h"
#include "shiftgen/replacement.h"

namespace qarv::shiftgen {

struct Import {
    DateRange range;
    bool debug = false;
    QString idField;
    // The rows expected of the clock's table, for the percentage.
    int64_t clockRows = 0;
    // Empty for the clock's table.
    Plt policy;
    std::optional<Replacement> replaces;
};

// The source and the pairing mode come from the shared variables.
Outcome srcImpPtud(Context& ctx, const Import& import);

// For a caller without the window: looks up the policy, and the settings that the host has not given. The
// range's earlier rows are deleted, as the window's "Si" deletes them, only when the caller says yes.
Outcome srcImpPtudAlone(Context& ctx, Import import);

// The earlier rows of the range, of every payroll; or only those imported from one file.
Replacement earlierImport(DateRange range, const std::optional<QString>& file);

}  // namespace qarv::shiftgen
