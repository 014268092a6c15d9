// The dialog in which the user names one pay period for a generation.
#pragma once

#include "shared/context.h"

namespace qarv::core {

// Completed when it has added a period to GLO:QCN.
Response slcNom(Context& ctx, Request request = Request::None);

}  // namespace qarv::core
