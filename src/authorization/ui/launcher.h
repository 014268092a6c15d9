// The window in which a supervisor picks a payroll and its dates, to authorise its novelties or print them.
#pragma once

#include "shared/context.h"

namespace qarv::authorization {

Response winAutorizaNvn(Context& ctx, Request request);

}  // namespace qarv::authorization
