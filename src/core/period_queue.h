// GLO:QCN, the pay periods that wait for a generation: each once, in the order of their keys.
#pragma once

#include "shared/variables.h"

namespace qarv::core {

bool isQueued(const std::vector<Qcn>& queue, const PeriodKey& period);

// Adds a period in its place, with the state "0". False, and no change, when it is already there.
bool queuePeriod(std::vector<Qcn>& queue, const Cpr& period);

}  // namespace qarv::core
