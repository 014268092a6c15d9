// The list of import policies, with the field rows of the highlighted one.
#pragma once

#include "shared/context.h"

namespace qarv::shiftgen {

// `kind` is the table that the policies fill: "PTUD" for marks, "NVN" for the canteen.
std::optional<Plt> slcPlt(Context& ctx, Request request, const QString& kind, const QString& near = {});

}  // namespace qarv::shiftgen
