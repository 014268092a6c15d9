// The window that imports a period's clock marks.
#pragma once

#include "shared/context.h"

namespace qarv::shiftgen {

Response winGenPtud(Context& ctx, Request request);

}  // namespace qarv::shiftgen
