// The list of one employee's schedules by date, and the form of one.
#pragma once

#include "shared/context.h"

namespace qarv::schedules {

// Opened to select, it leaves the row chosen in `chosen`. It clears GLO:F_I and GLO:F_F as it opens.
Response brwPthf(Context& ctx, Request request, std::optional<Pthf>& chosen);
Response frmPthf(Context& ctx, Request request, Pthf& row);

}  // namespace qarv::schedules
