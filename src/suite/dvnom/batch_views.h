// The list and the report of the batch of novelties that the shared variables name.
#pragma once

#include "shared/context.h"

namespace qarv::suite {

void listBatch(Context& ctx);
Outcome printBatch(Context& ctx);

}  // namespace qarv::suite
