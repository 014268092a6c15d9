// What every generator of novelties is, and what the module's own two have in common.
#pragma once

#include "novelties/batch.h"

namespace qarv::novelties {

// What a generator has to tell the user. It waits until the transaction is over.
using Notices = std::vector<Message>;

// Writes the novelties of the selected batch and counts them into GLO:NUMERO, GLO:HORAS and GLO:VALORES.
using Generator = std::function<Notices(db::Transaction&)>;

// Adds a novelty to the selected batch, and to its totals.
void grabaNvn(Context& ctx, db::Transaction& tx, Nvn& nvn);

// One run of a generator that works from shift records.
struct Generation {
    Context& ctx;
    db::Transaction& tx;
    Cpr period;
    std::optional<Tnm> payrollType;
    // All the rows of PTUD, against which the progress is measured.
    int64_t shiftRecords = 0;
    int32_t written = 0;
    Notices notices;

    // The valid pairs with an entry, of those who are in the selected payroll today; or of some of them.
    db::Select<Ptud> workedPairs() const { return workedPairs(ofPayroll("PTUD")); }
    db::Select<Ptud> workedPairs(const db::Sql& ofEmployees) const;
    // Whether the EMPLEADO of a row is one of those.
    db::Sql ofPayroll(const QString& table) const;
    // Numbers the novelty and adds it.
    void write(Nvn& nvn);
    void tell(const QString& text) { notices.push_back({text, "!Atencion", Icon::Stop}); }
};

// Runs `body` unless there is nothing to work on, and says so when it has written nothing.
Generator fromShiftRecords(Context& ctx, std::function<void(Generation&)> body);

// Whether hours are written with their minutes as decimals.
bool writesHoursAndMinutes(Context& ctx);

// The length of a pair, unrounded and negative when it runs backwards. With only one of its two ends it
// has none.
std::optional<double> hoursOfPair(Instant entry, Instant exit, bool asHoursAndMinutes);

// The names of the organisational columns, for a select that reads only some.
QString orgColumns();

// The wording of a statement that failed in a generation.
Stop generationStop(const db::Error& error);

}  // namespace qarv::novelties
