// "Informe de Marcacion": the shift records of the day GLO:FECHA_M, for the selected payroll.
#pragma once

#include "shared/context.h"

namespace qarv::marks {

Outcome rptMarcacionDia(Context& ctx);

}  // namespace qarv::marks
