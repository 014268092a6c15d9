// The groups of columns that several tables share.
#pragma once

#include "platform/db/sql.h"
#include "platform/db/table.h"

namespace qarv {

// A pay period of a payroll.
struct PeriodKey {
    Text<4> tipo_nom;
    Text<4> clase_nom;
    Text<4> ano;
    Text<2> mes;
    Text<2> periodo;

    PeriodKey& period() { return *this; }
    const PeriodKey& period() const { return *this; }
    bool complete() const;
    // Over the five columns of these names, of `table` when one is named.
    db::Sql condition(const QString& table = {}) const;
};

// Field by field, as codes.
int comparePeriods(const PeriodKey& a, const PeriodKey& b);

// Where in the organisation an employee, a shift, a liquidated line or a novelty belongs.
struct OrgCodes {
    Text<20> ccosto;
    Text<4> turno;
    Text<4> horario;
    Text<20> oficio, dpto, area, grupo, subgrupo, ubicacion, nivel, seccion, suc_cia, proyecto, division,
        subdivision, clase_emp, rel_laboral, rel_sindical;

    OrgCodes& org() { return *this; }
    const OrgCodes& org() const { return *this; }

    QARV_COLUMNS(ccosto, turno, horario, oficio, dpto, area, grupo, subgrupo, ubicacion, nivel, seccion,
                 suc_cia, proyecto, division, subdivision, clase_emp, rel_laboral, rel_sindical)
    static constexpr db::Keys keys{};
};

// Field by field, as codes.
int compareOrg(const OrgCodes& a, const OrgCodes& b);

}  // namespace qarv
