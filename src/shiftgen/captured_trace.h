// What the generation from captured marks says in the trace log: while it reads the marks, while it pairs
// them, and while it writes their shift records. It shares the pairing and the writer with the import, and
// words their lines its own way.
#pragma once

#include "shiftgen/slot_trace.h"
#include "shiftgen/writer_trace.h"

namespace qarv::shiftgen {

// Of the marks read from PTUX, and the entries and exits they become.
struct CaptureTrace {
    const Tracer& tracer;

    // The statement as it is sent, with its values written in.
    void selected(const QString& statement) const { tracer.debug("FILTRADO PTUX ", statement); }
    void read(const Ptux& mark, const QString& revFiant, Date from) const;
    void employee(const QString& inHand, const Ptux& mark) const;
    void rule(const QString& empleado, int entr, const Ptux& mark, Instant at,
              const QString& multEntrada) const;
    void lunch(int tiempoAlm, const QString& horAlm, const QString& horario) const;
    void lunchReturn(int32_t horaFin, Time lunch, int tiempoAlm) const;
    void pastMidnight(int32_t horaFin) const;
    void returnsAt(Time time) const;
    void metEmployee(const QString& empleado) const { tracer.debug(" ADD(QEMP) ", empleado); }
    void adding(const Ptux& mark, Instant at, char kind, const QString& project,
                const QString& horario) const;
    void added(const QString& empleado, const Ptux& mark, Instant at, char kind, const QString& project,
               const QString& manual) const;
};

// The statement of the marks of a run, as the trace shows it: from `first` to midnight of `last`, of the
// type's register kind.
QString capturedSelection(Date first, Date last, const QString& tipoGen, const QString& usuario);

// Of the pass that pairs the marks of each employee in turn.
struct CapturedPassTrace {
    const Tracer& tracer;

    void begins(DateRange range, const QString& bscEntSal, int64_t marks) const;
    // Of every mark, in or out of the dates that the pairing takes.
    void dated(const QString& empleado, const Mark& mark, const QString& revFiant, DateRange range) const;
    void outside(const Mark& mark, Date first, Date to) const;
    void ends(int64_t rows) const;
};

// Of the pairing by codes, which always takes the codes as they come.
class CapturedSlotTrace : public SlotTrace {
public:
    CapturedSlotTrace(const Tracer& to, QString bscEntSal, QString idField)
        : SlotTrace(to, std::move(bscEntSal)), idField_(std::move(idField)) {}

    void begins(const QString& empleado) const;
    void consolidated(const QString& empleado, int64_t rows) const;

    void takes(const SlotState& state, const Mark& mark) override;
    void storing(const SlotState& state, const Mark& mark, const Pair& slot) override;
    void stored(const SlotState& state, const Mark& mark, const Pair& slot) override;
    void overflows(const SlotState& state, const Mark& mark) override;
    void recorded(const SlotState& state, bool first) override;

private:
    QString idField_;
};

// Of the writer, which builds each row of the slot it comes from and the marks of that slot.
class CapturedWriterTrace : public WriterTrace {
public:
    using WriterTrace::WriterTrace;

    void verifies(int64_t employees) override;
    void verifying(const EmployeePairs&) override {}
    void verifyingSlot(const EmployeePairs& employee, int slot, const Pair& pair) override;
    void verified(const EmployeePairs& employee, int slot, const Pair& pair) override;
    void deleted(const Replacement&, const std::vector<StoredShift>&) override {}
    void begins(const QString&, Date) override {}
    void beginsSlots(const EmployeePairs&) override {}
    void takesSlot(const EmployeePairs& employee, int slot, const Pair& pair) override;
    void manualTested(const Emp& emp, const Shift& shift, bool repeats) override;
    void inserted(const Ptud& ptud, int timerHours) override;
    void refused(const Ptud& ptud, const db::Error& error) override;
    using WriterTrace::inserted;
    QString progressLabel(const char*) const override { return {}; }

    // Of the special schedule, which may move a shift to the day before.
    void special(const QString& horario, const QString& horarioEsp, const Shift& shift) const;
    void hours(int horaEnt, int hHor, const QString& horario) const;
    void moved(Date fechaD, Date fecha) const;
    void manual(const Ptud& ptud, const Mark& mark) const;
};

}  // namespace qarv::shiftgen
