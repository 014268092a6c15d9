// The liquidation state of a payroll's employees, and each one's shift records of the day GLO:FECHA_M. It
// only reads.
#pragma once

#include "shared/context.h"

namespace qarv::core {

Response winLiqPtud(Context& ctx, Request request);

}  // namespace qarv::core
