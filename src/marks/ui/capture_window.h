// "Registro de Marcaciones": clock marks typed by hand, overtime among them with the user who authorises it.
#pragma once

#include "shared/context.h"

namespace qarv::marks {

Response winPtux(Context& ctx, Request request);

}  // namespace qarv::marks
