// The window from which a payroll's period is liquidated.
#pragma once

#include "shared/context.h"

namespace qarv::core {

Response winPtlq(Context& ctx, Request request, const QString& company);

}  // namespace qarv::core
