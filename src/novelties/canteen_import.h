// The import of a canteen file: each line is a consumption that becomes a pending novelty of the canteen
// batch, valued at its concept's unit cost, and, unless the concept rules it out, a second novelty under the
// payment concept.
#pragma once

#include "novelties/batch.h"

namespace qarv::novelties {

inline constexpr auto canteenTag = "Qarv:WinImpCasino";

// A pay period that consumptions may fall into, with what the run put into it.
struct CanteenPeriod {
    PeriodKey key;
    DateRange timeDates;
    BatchTotals totals;
};

// The open periods of the ordinary type, of every payroll, whose time is open and whose time dates overlap
// the range, by payroll and then by period.
std::vector<CanteenPeriod> cargaPeriodos(Context& ctx, DateRange range, bool debug);

struct CanteenImport {
    DateRange range;
    Plt policy;
    QString path;
    // The level the clerk gave; any but 0 traces.
    uint8_t debug = 0;
    // Whether the batch of every loaded period is replaced, rather than added to.
    bool borra = true;
    std::vector<CanteenPeriod> periods;
    // NUMERO of the next novelty; the window keeps it from one run to the next, and a run that writes
    // nothing leaves it as it was.
    double sequence = 0;
};

// GLO:ENVIO names the batch and GLO:AGRUPACION the grouping of the canteen concepts. The novelties and the
// batch rows are written in one transaction, and only when every line has passed its checks. Whatever went
// wrong has been reported when this returns.
Outcome importaArchivo(Context& ctx, CanteenImport& import);

}  // namespace qarv::novelties
