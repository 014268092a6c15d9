// The import: the marks of a file or of the clock's table become shift records, in one transaction.
#pragma once

#include "shared/context.h"
#include "shiftgen/replacement.h"
#include "shiftgen/start_check.h"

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

// What an import checks before it asks anything or deletes, on every door, in this order: of a file (while
// GLO:ImpNativa is not 1), its name, that it exists, that it opens and that it has a line; of the clock's
// table, that it opens and holds rows of the days in hand under GLO:FiltroT07; then the payroll and the
// period, which a period that is not normal must be confirmed for; and last the fields that the run needs, a
// policy among them for a file.
struct ImportStart {
    // The days in hand, which the clock's table is counted for.
    DateRange range;
    // Those of the run once its period is found; without it, the days in hand.
    std::function<DateRange(const Cpr&)> daysOf;
    QString politica;
};

struct CheckedImport {
    DateRange range;
    // Of the clock's table; 0 for a file.
    int64_t clockRows = 0;
};

// What an import asks before anything is touched, on every door: the file or the clock's table, the payroll
// and the period, the fields, and days given from outside (without `daysOf`) within the period's time dates.
std::optional<CheckedImport> checkImport(Context& ctx, const ImportStart& start, const RefuseStart& refuse);

// A question of the import, as its window puts it; the default is no.
bool confirmImport(Context& ctx, const QString& text, const QString& caption);

// The source and the pairing mode come from the shared variables.
Outcome srcImpPtud(Context& ctx, const Import& import);

// For a caller without the window: looks up the policy, and the settings that the host has not given, and
// checks as the window does. The range's earlier rows are deleted, as the window's "Si" deletes them, only
// when the caller says yes.
Outcome srcImpPtudAlone(Context& ctx, Import import);

// The earlier rows of the range, of every payroll; or only those imported from one file.
Replacement earlierImport(DateRange range, const std::optional<QString>& file);

}  // namespace qarv::shiftgen
