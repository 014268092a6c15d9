// The report of a liquidation: the hours of the selected period by employee and concept, with totals.
#pragma once

#include "shared/context.h"

namespace qarv::suite {

Outcome rptLiquidation(Context& ctx);

}  // namespace qarv::suite
