// The reports of the launcher on novelties: those authorised, and those of a wildcard concept still to
// authorise, of the selected payroll with a liquidation date from GLO:F_I to GLO:F_F.
#pragma once

#include "shared/context.h"

namespace qarv::authorization {

Outcome rptNvnAutoriza(Context& ctx);
Outcome rptNvnPorAutorizar(Context& ctx);

}  // namespace qarv::authorization
