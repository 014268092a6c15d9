// How the marks captured in PTUX become the entries and exits that the pairing by codes takes. A lunch mark
// closes the pair before it and opens the next, an overtime mark opens a pair of its own, and under multiple
// entries every entry but the first closes the pair in hand. These are rules: nothing here reads or writes.
#pragma once

#include "shiftgen/captured_trace.h"

namespace qarv::shiftgen {

struct CaptureRules {
    // PTUX:TIEMPOALM: the minutes after a lunch mark at which its return entry is placed; 0 places it at
    // the lunch mark itself.
    int tiempoAlm = 0;
    // PTUX:MULTENTRADA "S"; and the setting as it was read, for the trace.
    bool multEntrada = false;
    QString multEntradaText;
};

class MarkRules {
public:
    // The queue and the tracer must outlive the rules.
    MarkRules(const CaptureRules& rules, MarkQueue& queue, const Tracer& tracer)
        : rules_(rules), queue_(queue), trace_{tracer} {}

    // A mark of an employee that exists. The marks come by employee, then by time.
    void procesaMarca(const Ptux& mark, const Emp& emp);

    // Whether a mark of an employee that exists was met, though it may have given no entry or exit.
    bool metAnyone() const { return !met_.empty(); }

private:
    // An entry ('E'), an exit ('S'), or a kind that the pairing passes over, at `at`, with the project and
    // schedule given.
    void agregaQptud(const Ptux& mark, const Emp& emp, char kind, Instant at, const QString& project,
                     const QString& horario);
    Instant returnFromLunch(Instant lunch) const;

    CaptureRules rules_;
    MarkQueue& queue_;
    CaptureTrace trace_;
    CodeSet met_;
    // Of the employee in hand.
    QString empleado_;
    // The marks counted since the count was last set back.
    int entr_ = 0;
    // The schedule of the last entry or overtime mark, which the return from lunch takes.
    QString horAlm_;
    // The project of the open pair.
    QString ccosto_;
};

// A mark's instant, without its seconds.
Instant markInstant(Instant stamped);

}  // namespace qarv::shiftgen
