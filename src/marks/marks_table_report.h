// The marks of the day GLO:FECHA_M and the next, of the kind that GLO:TIPO_GEN names, under each employee.
#pragma once

#include "shared/context.h"

namespace qarv::marks {

Outcome rptPtuxDia(Context& ctx);

}  // namespace qarv::marks
