// The window that loads a file of clock marks into PTUX for a pay period.
#pragma once

#include "shared/context.h"

namespace qarv::marks {

Response winGenPtuxPlano(Context& ctx, Request request);

}  // namespace qarv::marks
