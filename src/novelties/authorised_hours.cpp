/*
 * Remembers for each employee the pay periods in which some line has authorised hours, and picks
 * which of a line's two hour figures counts. The periods come from one query or line by line
 * through add(); of() only reads them, so its answer depends on what was gathered before.
 */
#include "novelties/authorised_hours.h"

namespace qarv::novelties {

AuthorisedHours::AuthorisedHours(db::Connection& db, const db::Sql& scope) {
    db::Sql sql{
        "SELECT DISTINCT EMPLEADO, TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO FROM PTLQ WHERE HORAS_AUT <> 0"};
    // The parentheses keep an OR within the scope from bypassing the HORAS_AUT condition.
    if (!scope.empty()) sql += " AND (" + scope + ")";
    for (db::Query rows = db.query(sql); rows.next();) {
        std::vector<PeriodKey>& periods = authorisedPeriods_[rows.text(0)];
        periods.push_back({rows.text(1), rows.text(2), rows.text(3), rows.text(4), rows.text(5)});
    }
}

void AuthorisedHours::add(const Ptlq& line) {
    if (line.horas_aut == 0) return;
    std::vector<PeriodKey>& periods = authorisedPeriods_[line.empleado];
    const auto holdsLine = [&](const PeriodKey& period) { return comparePeriods(period, line) == 0; };
    if (std::ranges::none_of(periods, holdsLine)) periods.push_back(line);
}

double AuthorisedHours::of(const Ptlq& line) const {
    return of(line.empleado, line, line.horas, line.horas_aut);
}

double AuthorisedHours::of(const QString& employee, const PeriodKey& period, double horas,
                           double horasAut) const {
    if (authorisedPeriods_.empty()) return horas;
    const auto* periods = findIn(authorisedPeriods_, employee);
    const auto holds = [&](const PeriodKey& authorised) { return comparePeriods(authorised, period) == 0; };
    // With 8 horas and 0 horasAut, a line counts 0 if another line authorised its period, else 8.
    return periods && std::ranges::any_of(*periods, holds) ? horasAut : horas;
}

}  // namespace qarv::novelties
