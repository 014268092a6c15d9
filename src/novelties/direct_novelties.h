// Direct novelties: one for each pair worked in the period, with its hours and no value.
#pragma once

#include "novelties/generator.h"

namespace qarv::novelties {

Generator ogenNvnd(Context& ctx);

}  // namespace qarv::novelties
