// The earlier shift records that a run replaces, and those that stay.
#pragma once

#include "shared/records.h"

namespace qarv::shiftgen {

// What a run needs to know of a shift record that is already in the table.
struct StoredShift {
    int32_t cnsptud, cnsptur;
    QString empleado;
    Date day;
    Instant entrada, salida, entrada_lq, salida_lq;
    QString manual;
    bool observed;
};

// In the order of employee, date and identity.
std::vector<StoredShift> readShifts(db::Connection& db, const db::Sql& condition);

// Of PTUD or PTUR.
db::Sql programmedIn(DateRange range);

struct Replacement {
    // The rows of PTUD that the run replaces.
    db::Sql shifts;
    // Those among them that are manual. They never leave the table, so their real marks still point to them.
    db::Sql kept = "COALESCE(MANUAL, '') <> ''";
    // The rows of PTUR that go too, once no shift record hangs on them. When empty, those of the deleted
    // rows.
    db::Sql programming;
    // The selection of the replaced rows as the trace log gives it.
    QString traced;
    // Whether the kept rows are then treated as written by the run: stamped with its file, checked against
    // its timer and linked to the programming record of their day.
    bool writesBack = true;

    db::Sql keptShifts() const { return db::Sql{"("} + shifts + ") AND (" + kept + ")"; }
};

// Deletes, and answers the rows kept.
std::vector<StoredShift> borraPtud(db::Transaction& tx, const Replacement& replacement);

}  // namespace qarv::shiftgen
