// What the writer says in the trace log. The wording is the import's; another engine overrides it.
#pragma once

#include "shiftgen/replacement.h"
#include "shiftgen/verification.h"

namespace qarv::shiftgen {

// Slots count from 1.
class WriterTrace {
public:
    explicit WriterTrace(Tracer& to) : tracer(to) {}
    virtual ~WriterTrace() = default;

    // Before the slots of all the employees are verified.
    virtual void verifies(int64_t /*employees*/) {}
    virtual void verifying(const EmployeePairs& employee);
    // Before a slot is verified, and after.
    virtual void verifyingSlot(const EmployeePairs&, int /*slot*/, const Pair&) {}
    virtual void verified(const EmployeePairs& employee, int slot, const Pair& pair);
    virtual void deleted(const Replacement& replacement, const std::vector<StoredShift>& kept);
    virtual void begins(const QString& employee, Date day);
    virtual void beginsSlots(const EmployeePairs& employee);
    virtual void takesSlot(const EmployeePairs& employee, int slot, const Pair& pair);
    virtual void takesLine(const Pair& pair);
    // Whether the shift repeats a manual row.
    virtual void manualTested(const Emp& emp, const Shift& shift, bool repeats);
    virtual void inserted(const Ptur& ptur);
    virtual void inserted(const Ptud& ptud, int timerHours);
    // The database refused the row, and the run is about to be undone.
    virtual void refused(const Ptud&, const db::Error&) {}
    virtual void writtenBack(const StoredShift& kept);

    // The text that the progress window shows during a pass.
    virtual QString progressLabel(const char* pass) const { return pass; }

    Tracer& tracer;
};

}  // namespace qarv::shiftgen
