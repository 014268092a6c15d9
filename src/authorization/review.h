// What a supervisor is given to review: the period in hand, the employees, and which of their novelties.
#pragma once

#include "shared/context.h"

namespace qarv::authorization {

// What the launcher has looked up for the windows that it opens.
struct Review {
    // The only batch whose pending novelties are listed.
    QString envioTiempos;
    // Where a novelty goes when it is authorised; empty when the payroll has no open period.
    Cpr period;
};

// Reads the grouping of the wildcard concepts into GLO:AGRCOMODINES.
void readWildcardGrouping(Context& ctx);
QString readTimeBatch(db::Connection& db);
// The last ordinary period of the selected payroll that is still open.
std::optional<Cpr> latestOpenPeriod(Context& ctx);

// The employees of the selected payroll that the configuration lets this user see, as a condition on EMP.
db::Sql reviewedEmployees(Context& ctx);

// The pending novelties that are up for authorisation.
struct PendingScope {
    QString envio;
    CodeSet concepts;
    DateRange dates;

    // An authorised novelty is listed whatever its batch, concept and date.
    bool lists(const Nvn& nvn) const;
};

}  // namespace qarv::authorization
