// The report of a liquidation: the hours of the selected period by employee and concept, with totals.
#pragma once

#include "shared/context.h"

namespace qarv::suite {

// Only after a run on the shift records does it say how many of the range's it did not take.
Outcome rptLiquidation(Context& ctx, bool fromShiftRecords);

}  // namespace qarv::suite
