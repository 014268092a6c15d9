// QNVN: the corrections of a run while they are gathered, and the periods that they reach back to.
#pragma once

#include "shared/records.h"

namespace qarv::novelties {

// An employee's rows nearly always have the same codes, and then they share one copy.
using SharedOrg = std::shared_ptr<const OrgCodes>;

// A shift record marked for correction.
struct MarkedShift {
    QString empleado;
    // FCH_PRG, by which the records are taken in turn, and its day.
    Instant programmed;
    Date date;
    // "4" keeps only the salary subjects.
    QString manual;
    Instant entry, exit;
    // Only for those paid by subjects, whose entries are kept by structure.
    SharedOrg org;
};

struct Accumulated {
    QString empleado, concepto;
    SharedOrg org;
    // An entry from the liquidation has only its rate: its hours are those still unpaid, found at the end.
    bool fromLiquidation = false;
    double factor = 0;
    double horas = 0, valor = 0;
    // For an entry from the liquidation: what its employee was liquidated and paid in the periods to
    // correct, of its concept and of its correction together.
    double liquidated = 0, paid = 0;
};

// The codes joined into one text. It orders structures, but two different ones may give the same.
QString estructura(const OrgCodes& org);

class Accumulator {
public:
    struct Added {
        // Valid until the next call.
        const Accumulated& entry;
        bool isNew;
    };

    // One entry for each employee and concept; the first line fixes its rate and its structure.
    Added addLiquidated(const MarkedShift& shift, const QString& concepto, const SharedOrg& org, double rate);
    // One entry for each employee, concept and structure, in which hours and values add up.
    Added addSubject(const MarkedShift& shift, const QString& concepto, double hours, double value);

    bool empty() const { return byEmployee_.empty(); }
    // From the earliest to the latest programmed date added.
    DateRange dates() const { return dates_; }
    // By employee, concept and structure.
    std::vector<Accumulated*> entries();
    // Those of one employee, in the order in which they were added.
    std::vector<Accumulated>* entriesOf(const QString& employee) { return findIn(byEmployee_, employee); }

private:
    std::vector<Accumulated>& entriesFor(const MarkedShift& shift);

    CodeMap<std::vector<Accumulated>> byEmployee_;
    DateRange dates_;
};

// A run of pay periods, each end as its year, month and period joined. An end that was not found leaves
// no period between the two.
struct PeriodSpan {
    static constexpr auto beyondAll = u"99999999";

    QString prdIni = QString::fromUtf16(beyondAll);
    QString prdFin;

    bool found() const { return prdIni != beyondAll && !prdFin.isEmpty(); }
};

// From the first closed ordinary period that holds the first date to the first that holds the last.
PeriodSpan buscarCpr(const std::vector<Cpr>& periods, DateRange dates);

}  // namespace qarv::novelties
