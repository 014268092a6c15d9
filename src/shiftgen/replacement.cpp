/*
 * Deletes the shift records that a run replaces, then the programming records left without any,
 * and reads back the manual ones that stayed. The deletions go through the caller's transaction,
 * which is not committed here. Shift records must go first, because a programming record is
 * deleted only when no shift record points to it.
 */
#include "shiftgen/replacement.h"

namespace qarv::shiftgen {
namespace {

// Well within the parameters that one statement may have on any engine.
constexpr size_t identitiesAtOnce = 1000;

void borraPtur(db::Connection& db, const db::Sql& condition) {
    db.execute(db::Sql{"DELETE FROM PTUR WHERE ("} + condition +
               ") AND NOT EXISTS (SELECT 1 FROM PTUD WHERE PTUD.CNSPTUR = PTUR.CNSPTUR)");
}

std::vector<Value> programmingOf(db::Connection& db, const db::Sql& shifts) {
    std::vector<Value> identities;
    for (db::Query rows = db.query(db::Sql{"SELECT DISTINCT CNSPTUR FROM PTUD WHERE "} + shifts);
         rows.next();)
        identities.emplace_back(rows.integer(0));
    return identities;
}

}  // namespace

// Both ends are included, each compared at the start of its day.
db::Sql programmedIn(DateRange range) {
    return {"FCH_PRG >= ? AND FCH_PRG <= ?", startOf(range.from), startOf(range.to)};
}

std::vector<StoredShift> readShifts(db::Connection& db, const db::Sql& condition) {
    std::vector<StoredShift> shifts;
    db::Select<Ptud>{db}
        .only(
            "CNSPTUD, CNSPTUR, EMPLEADO, FCH_PRG, HORA_ENTRADA, HORA_SALIDA, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, MANUAL, OBSERVACIONES")
        .where(condition)
        .each([&](const Ptud& row) {
            shifts.push_back({row.cnsptud, row.cnsptur, row.empleado, row.fch_prg.date, row.hora_entrada,
                              row.hora_salida, row.hora_entrada_lq, row.hora_salida_lq, row.manual,
                              !isBlank(row.observaciones)});
        });
    // An ORDER BY would tempt the engine to walk the whole table by employee.
    std::ranges::sort(shifts, [](const StoredShift& a, const StoredShift& b) {
        if (const int order = compareCodes(a.empleado, b.empleado)) return order < 0;
        return std::tie(a.day, a.cnsptud) < std::tie(b.day, b.cnsptud);
    });
    return shifts;
}

std::vector<StoredShift> borraPtud(db::Transaction& tx, const Replacement& replacement) {
    db::Connection& db = tx.db();
    // The kept condition must not come out as NULL: NOT NULL is NULL again, and such a row would
    // be neither deleted nor read back. The COALESCE in the default sees to that.
    const db::Sql doomed = db::Sql{"("} + replacement.shifts + ") AND NOT (" + replacement.kept + ")";
    // Read before the deletion, since the rows about to go are the only link to their programming
    // records.
    const auto parents = replacement.programming.empty() ? programmingOf(db, doomed) : std::vector<Value>{};
    db.execute(db::Sql{"DELETE FROM PTUD WHERE "} + doomed);

    if (!replacement.programming.empty()) borraPtur(db, replacement.programming);
    // With 2500 identities the statements take 1000, 1000 and 500; with none, the loop does not
    // run.
    for (size_t first = 0; first < parents.size(); first += identitiesAtOnce) {
        const auto some =
            std::span{parents}.subspan(first, std::min(identitiesAtOnce, parents.size() - first));
        borraPtur(db, db::Sql{"CNSPTUR IN "} + db::Sql::list({some.begin(), some.end()}));
    }
    return readShifts(db, replacement.keptShifts());
}

}  // namespace qarv::shiftgen
