// The window that asks for the canteen report: its dates, its kind of novelty and its classification.
#pragma once

#include "shared/context.h"

namespace qarv::novelties {

Response winRptCasino(Context& ctx, Request request);

}  // namespace qarv::novelties
