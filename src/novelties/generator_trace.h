// The trace lines of the two generators. Faults in the data are always written; the rest only while the
// generator's debug variable is set.
//
// The generators read whole sets. The statements traced here are those that give the same rows for one
// employee or record, ready to be run by whoever is looking into a figure.
#pragma once

#include "novelties/accumulator.h"
#include "shared/context.h"

namespace qarv::novelties {

// Lines about shift records that are valued a block of employees at a time. They wait until the last
// block, and then go to the log in the order in which one read of the whole payroll takes the records: by
// programmed date, and on each date by employee, which is the order of the blocks.
class HeldLines {
public:
    void nextBlock() { ++block_; }
    // The record that the next lines are about.
    void about(Instant programmed) { programmed_ = programmed; }
    void add(const QString& line) { lines_.push_back({programmed_, block_, line}); }
    void release(TraceLog& log);

private:
    struct Held {
        Instant programmed;
        int block;
        QString line;
    };

    std::vector<Held> lines_;
    Instant programmed_;
    int block_ = 0;
};

class GeneratorTrace {
public:
    GeneratorTrace(Context& ctx, const QString& debugKey, const QString& description);

    bool debugging() const { return debug_; }
    // While `held` is set, the lines wait there instead of going to the log.
    void holdIn(HeldLines* held) const { held_ = held; }

    // Faults.
    void noPayrollTypeForDirect() const;
    void noPayrollTypeForCorrections() const;
    void noHourlyValue() const;
    void incompletePair(const QString& employee, Date date) const;
    void noSalary(const QString& employee) const;
    void unknownLiquidatedConcept(const QString& employee, const QString& concepto) const;
    void noFactor(const QString& employee, const QString& concepto) const;
    void noSubjectSet(const QString& employee) const;
    void emptySubjectSet(const QString& employee, const QString& link) const;
    void unknownSubjectConcept(const QString& employee, const QString& concepto) const;
    void noPeriods(DateRange dates) const;
    void noCorrectionConcept(const Accumulated& entry) const;
    void unknownCorrectionConcept(const Accumulated& entry, const QString& correction) const;

    // Direct novelties.
    void directSelection(DateRange dates) const;
    void directPair(const Ptud& pair, double hours) const;

    // The valuation of a shift record.
    void correctionSelection() const;
    void shiftBegins(const MarkedShift& shift, const Hsl& salary) const;
    void shiftEnds(const MarkedShift& shift, const Hsl& salary) const;
    void dayHours(const MarkedShift& shift, double hours) const;
    void salaryCheck(const MarkedShift& shift, Date lastChange, const Hsl& current) const;
    void historySelection(const QString& employee) const;
    void salaryRead(const Hsl& row, Date lastChange, Date found) const;
    void salaryTaken(const Hsl& row) const;
    void salaryFound(const MarkedShift& shift, Date lastChange, const Hsl& row) const;
    void subjectSelection(const QString& employee, const QString& link) const;
    void subject(const MarkedShift& shift, const Empm& subject, const Cpt& cpt) const;
    void subjectValued(const Empm& subject, const Cpt& cpt, double value) const;

    // The accumulator.
    void novedad(const MarkedShift& shift, DateRange dates) const;
    void liquidationAdded(const Accumulated& entry) const;
    void subjectAdded(const Accumulator::Added& added, double hours, double value) const;

    // The correction against paid hours.
    void beforePeriods(DateRange dates) const;
    void afterPeriods(DateRange dates, const PeriodSpan& span) const;
    void compared(const Accumulated& entry, const QString& correction, const PeriodSpan& span,
                  double liquidated, double paid) const;
    void written(const Nvn& nvn, double paid, double factor) const;

private:
    void add(const QString& line) const { held_ ? held_->add(line) : ctx_.log.add(line); }
    QString pairSelection() const;

    Context& ctx_;
    bool debug_;
    mutable HeldLines* held_ = nullptr;
};

}  // namespace qarv::novelties
