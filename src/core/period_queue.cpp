/*
 * Looks a period up by a plain scan with comparePeriods, which needs no order, and sorts the whole
 * queue again with that same comparison after each insertion.
 */
#include "core/period_queue.h"

namespace qarv::core {

bool isQueued(const std::vector<Qcn>& queue, const PeriodKey& period) {
    return std::ranges::any_of(queue, [&](const Qcn& queued) { return comparePeriods(queued, period) == 0; });
}

bool queuePeriod(std::vector<Qcn>& queue, const Cpr& period) {
    if (isQueued(queue, period)) return false;
    queue.push_back({period.period(), "0", QString{period.descripcion}, period.f_ini, period.f_fin});
    std::ranges::sort(queue, [](const Qcn& a, const Qcn& b) { return comparePeriods(a, b) < 0; });
    return true;
}

}  // namespace qarv::core
