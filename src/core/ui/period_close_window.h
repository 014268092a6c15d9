// The window of both period closes, and the close without a user.
#pragma once

#include "core/period_close.h"

namespace qarv::core {

// Under the process host it runs at once, without a window. Completed when the period's time was closed.
Response cierreTiempos(Context& ctx, Request request, const QString& parameter);

Response cierreTiempTud(Context& ctx, Request request, const QString& parameter,
                        const GenerationWindow& winGenPtuf);

}  // namespace qarv::core
