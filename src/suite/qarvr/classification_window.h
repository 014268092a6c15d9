// The window in which a user chooses the ranges and the breaks of a report.
#pragma once

#include "shared/context.h"

namespace qarv::suite {

// Leaves the shared variables as they were when cancelled.
Response askClassification(Context& ctx, const db::Table& table);

}  // namespace qarv::suite
