// Modes 'V' and 'C': marks that say whether they are entries or exits fill a row of slots.

#include "shiftgen/slot_trace.h"

namespace qarv::shiftgen {
namespace {

// 0.99 of an hour, which is 59 minutes and 24 seconds: a mark at 08:30 repeats one at 08:00, one
// at 09:00 does not.
constexpr int repeatTicks = ticksPerHour * 99 / 100;

// Puts one employee's marks into numbered slots, with state_ holding the current slot, the running
// count that gives the turn, and the time of the mark before.
class SlotVector {
public:
    SlotVector(const Worker& worker, const PairingRules& rules, SlotTrace& trace)
        : state_{worker.code},
          result_{worker.code},
          compares_(rules.mode() == PairingMode::Compared),
          crossesMidnight_(rules.production() || worker.worksNights()),
          trace_(trace) {}

    void take(const Mark& mark) {
        ++state_.consecutivo;
        state_.expected = state_.atExit() ? 'S' : 'E';
        trace_.takes(state_, mark);
        if (compares_ && state_.atExit()) {
            if (mark.kind() == 'S') {
                verifiqueCambioDia(mark);
            } else {
                const bool repeated = verifiqueDuplicada(mark);
                leaveEntryOpen();
                if (repeated) return;
            }
        }
        // The record ends as the last mark taken, even one that found no free slot. It is null
        // only before the first mark, and the slot must be 1 before moverVector indexes the row.
        const bool first = !std::exchange(result_.record, &mark);
        if (first) state_.slot = 1;
        moverVector(mark);
        trace_.recorded(state_, first);
        // Under mode 'V' a mark with a code does not advance here; needsNewSlot moves on once its
        // place is taken.
        if (state_.atExit() && (compares_ || !mark.kind())) siguientePareja();
        state_.previous = mark.at;
    }

    EmployeePairs finish() {
        if (!result_.record) trace_.noMarks(state_);
        return std::move(result_);
    }

private:
    void siguientePareja() {
        ++state_.slot;
        trace_.advanced();
    }

    void leaveEntryOpen() {
        siguientePareja();
        ++state_.consecutivo;
    }

    bool verifiqueDuplicada(const Mark& mark) {
        trace_.repeatTested(state_, mark);
        return std::abs(mark.at - state_.previous) <= repeatTicks;
    }

    // An exit on another date than the mark before goes to a slot of its own and leaves the entry
    // open, unless production or night work lets a shift cross midnight.
    void verifiqueCambioDia(const Mark& mark) {
        if (crossesMidnight_ || mark.at.date == state_.previous.date) return;
        leaveEntryOpen();
        trace_.dayChanged(state_, mark);
    }

    // Slots count from 1. Growing the row can move it, so the reference holds only until a later
    // call resizes it.
    Pair& current() {
        if (std::ssize(result_.pairs) < state_.slot) result_.pairs.resize(state_.slot);
        return result_.pairs[state_.slot - 1];
    }

    // Taken as it comes, a mark never overwrites another.
    bool needsNewSlot(const Mark& mark) {
        // Under mode 'V', an entry at 08:00 and exits at 12:00 and 13:00 give slot 1 both of the
        // first two, and slot 2 the last exit alone.
        if (compares_) return false;
        const Pair& slot = current();
        return (mark.kind() == 'E' && !slot.empty()) || (mark.kind() == 'S' && slot.salida) ||
               (mark.kind() == '0' && slot.entrada && slot.salida);
    }

    void moverVector(const Mark& mark) {
        bool opensSlot = false;
        if (state_.slot <= mostSlots) {
            trace_.storing(state_, mark, current());
            opensSlot = needsNewSlot(mark);
            state_.slot += opensSlot;
        }
        // Tested again because the step above can go from 155 to 156. The slot number never falls
        // back, so later marks are traced and dropped too.
        if (state_.slot > mostSlots) return trace_.overflows(state_, mark);
        store(mark, current());
        trace_.stored(state_, mark, current());
        // Nothing can join an exit that had to open its own slot.
        if (opensSlot && mark.kind() == 'S') ++state_.slot;
    }

    void store(const Mark& mark, Pair& slot) const {
        char kind = mark.kind() ? mark.kind() : state_.atExit() ? 'S' : 'E';
        slot.tipoEs = kind;
        // Under mode 'V' a '0' mark fills the entry if that is free, otherwise the exit, while
        // tipoEs keeps the side whose turn it was. The exit's observation replaces the entry's.
        if (kind == '0' && !compares_) {
            kind = slot.entrada ? 'S' : 'E';
            slot.mensaje = mark.codes->observaciones;
            slot.tipoEs = state_.expected;
        }
        // Under mode 'C' a '0' mark ends here: the slot gets its tipoEs but no time.
        if (kind != 'E' && kind != 'S') return;
        (kind == 'E' ? slot.entrada : slot.salida) = mark.at;
        (kind == 'E' ? slot.entry : slot.exit) = slot.source = &mark;
    }

    SlotState state_;
    EmployeePairs result_;
    bool compares_;
    bool crossesMidnight_;
    SlotTrace& trace_;
};

}  // namespace

PairingMode pairingMode(const QString& bscEntSal) {
    using enum PairingMode;
    static const CodeMap<PairingMode> modes{
        {"V", ByCode}, {"C", Compared}, {"N", Alternating}, {"D", OneLine}};
    const PairingMode* mode = findIn(modes, bscEntSal);
    return mode ? *mode : DayByDay;
}

// The marks are taken in the order given and not sorted here, though the turn, the repeat test and
// the day change all depend on the mark before.
EmployeePairs entradaSalidasVector(const Marks& marks, const Worker& worker, const PairingRules& rules,
                                   SlotTrace& trace) {
    SlotVector vector{worker, rules, trace};
    for (const Mark& mark : marks)
        if (rules.takes(mark)) vector.take(mark);
    return vector.finish();
}

}  // namespace qarv::shiftgen
