// The two windows that generate shift records from the marks captured in PTUX: one for a day and a kind
// of mark, which stays open to review what it made, and one for a whole period.
#pragma once

#include "shared/context.h"

namespace qarv::shiftgen {

// `informe` opens the report of the day's shift records.
Response winGenPtudPtuxDia(Context& ctx, Request request, const std::function<void()>& informe);
Response winGenPtudPtux(Context& ctx, Request request);

}  // namespace qarv::shiftgen
