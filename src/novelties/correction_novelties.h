// Correction novelties: what the shift records marked "3" or "4" are worth beyond what has been paid.
#pragma once

#include "novelties/generator.h"

namespace qarv::novelties {

Generator ogenPtlqCorrec(Context& ctx);

}  // namespace qarv::novelties
