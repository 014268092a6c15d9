// Which hours of a liquidation line count.
//
// HORAS_AUT is filled elsewhere in the suite, never by the liquidation. Where every line of an employee
// and pay period has it at 0, nobody has authorised anything there, and HORAS counts instead.
#pragma once

#include "shared/records.h"

namespace qarv::novelties {

class AuthorisedHours {
public:
    // What of() needs of a line, for a select that reads only some columns.
    static constexpr auto columns = "TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, EMPLEADO, HORAS, HORAS_AUT";

    // One statement. `scope` may narrow it to some employees or periods of PTLQ, but not to some dates or
    // concepts: an authorised line speaks for all the lines of its period.
    explicit AuthorisedHours(db::Connection& db, const db::Sql& scope = {});
    // From lines in hand, each given to add() before of() is asked about it.
    AuthorisedHours() = default;

    void add(const Ptlq& line);

    double of(const Ptlq& line) const;
    // Of a line of the employee in the period, with these HORAS and HORAS_AUT.
    double of(const QString& employee, const PeriodKey& period, double horas, double horasAut) const;

private:
    CodeMap<std::vector<PeriodKey>> authorisedPeriods_;
};

}  // namespace qarv::novelties
