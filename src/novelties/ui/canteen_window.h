// The window that imports a canteen file as novelties.
#pragma once

#include "shared/context.h"

namespace qarv::novelties {

Response winImpCasino(Context& ctx, Request request);

}  // namespace qarv::novelties
