// The list of clock marks. Its buttons keep the schedule by date of the highlighted mark's employee and day.
#pragma once

#include "shared/context.h"

namespace qarv::marks {

Response brwPtux(Context& ctx, Request request, std::optional<Ptux>& chosen);

}  // namespace qarv::marks
