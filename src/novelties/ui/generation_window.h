// The window from which a batch of novelties is generated, consulted, printed and withdrawn.
#pragma once

#include "shared/context.h"

namespace qarv::novelties {

Response winNovedades(Context& ctx, Request request);

}  // namespace qarv::novelties
