// What the pairing by codes says in the trace log. The wording is the import's; another engine overrides it.
#pragma once

#include "shiftgen/pairing.h"

namespace qarv::shiftgen {

// Where the pairing of an employee stands.
struct SlotState {
    QString empleado;
    // From 1; 0 before the first mark is stored.
    int slot = 0;
    // The marks so far, and one more for each time the alternation was put right.
    int consecutivo = 0;
    // What the alternation expected of the mark in hand.
    char expected = 'E';
    Instant previous;

    bool atExit() const { return consecutivo % 2 == 0; }
};

class SlotTrace {
public:
    SlotTrace(const Tracer& to, QString bscEntSal) : tracer(to), mode(std::move(bscEntSal)) {}
    virtual ~SlotTrace() = default;

    virtual void takes(const SlotState& state, const Mark& mark);
    virtual void repeatTested(const SlotState& state, const Mark& mark);
    virtual void dayChanged(const SlotState& state, const Mark& mark);
    virtual void advanced() { tracer.debug(""); }
    virtual void storing(const SlotState& state, const Mark& mark, const Pair& slot);
    virtual void stored(const SlotState& state, const Mark& mark, const Pair& slot);
    virtual void overflows(const SlotState& state, const Mark& mark);
    // After each mark that reached the store, kept or not.
    virtual void recorded(const SlotState&, bool /*first*/) {}
    virtual void noMarks(const SlotState& state);

protected:
    const Tracer& tracer;
    QString mode;
};

// The pieces that many trace lines share.
QString traced(const Mark& mark);
QString traced(const Pair& slot);
QString hhDotMm(Time time);

}  // namespace qarv::shiftgen
