// The time entries and the concepts of them all, side by side.
#pragma once

#include "shared/context.h"

namespace qarv::schedules {

// Opened to select, it leaves the entry chosen in `chosen`.
Response brwPhorPhcp(Context& ctx, Request request, std::optional<Phor>& chosen);

}  // namespace qarv::schedules
