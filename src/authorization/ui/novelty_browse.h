// The employees of the selected payroll, and under them the novelties of the one highlighted.
#pragma once

#include "authorization/review.h"

namespace qarv::authorization {

Response brwNvnAutoriza(Context& ctx, Request request, const Review& review);

}  // namespace qarv::authorization
