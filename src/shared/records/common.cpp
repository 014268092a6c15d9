/*
 * Checks period keys for completeness, turns them into SQL conditions, and orders both them and
 * organisation codes by the first field that differs.
 */
#include "shared/records/common.h"

namespace qarv {

bool PeriodKey::complete() const {
    return !isBlank(tipo_nom) && !isBlank(clase_nom) && !isBlank(ano) && !isBlank(mes) && !isBlank(periodo);
}

db::Sql PeriodKey::condition(const QString& table) const {
    // One arg() fills every %1, so "CPR" gives CPR.TIPO_NOM and so on. The values below must keep
    // the order of the placeholders.
    const QString text = "%1TIPO_NOM = ? AND %1CLASE_NOM = ? AND %1ANO = ? AND %1MES = ? AND %1PERIODO = ?";
    return db::Sql{text.arg(table.isEmpty() ? table : table + "."), tipo_nom, clase_nom, ano, mes, periodo};
}

int comparePeriods(const PeriodKey& a, const PeriodKey& b) {
    for (const int order :
         {compareCodes(a.tipo_nom, b.tipo_nom), compareCodes(a.clase_nom, b.clase_nom),
          compareCodes(a.ano, b.ano), compareCodes(a.mes, b.mes), compareCodes(a.periodo, b.periodo)})
        if (order) return order;
    return 0;
}

int compareOrg(const OrgCodes& a, const OrgCodes& b) {
    int order = 0;
    a.visitColumns([&](const auto&... left) {
        // The fold stops at the first nonzero order. Both packs come from the same column list, so
        // like fields meet.
        b.visitColumns([&](const auto&... right) { (void)((order = compareCodes(left, right)) || ...); });
    });
    return order;
}

}  // namespace qarv
