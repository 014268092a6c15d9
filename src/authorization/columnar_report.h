// "Reporte de Autorizacion de Horas Columnario": for each employee of the selected payroll, one line per day
// from GLO:F_I to GLO:F_F with the day's shift and its liquidated hours spread over the columns that the
// configuration variable Qarv:ColumnasHoras names.
#pragma once

#include "shared/context.h"

namespace qarv::authorization {

// A column: its heading, and the grouping of CAD whose concepts feed it.
struct HourColumn {
    QString heading;
    QString agrupacion;
};

inline constexpr int hourColumnSlots = 40;

// "HEADING=GROUPING,..." as columns; an entry without "=" is its own grouping.
std::vector<HourColumn> hourColumns(const QString& setting);

Outcome rptPtlqPorAutorizar(Context& ctx);

}  // namespace qarv::authorization
