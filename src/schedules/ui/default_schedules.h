// The list of the employees' default schedules, and the form of one.
#pragma once

#include "shared/context.h"

namespace qarv::schedules {

// Opened to select, it leaves the row chosen in `chosen`.
Response brwPth(Context& ctx, Request request, std::optional<Pth>& chosen);
Response frmPth(Context& ctx, Request request, Pth& row);

}  // namespace qarv::schedules
