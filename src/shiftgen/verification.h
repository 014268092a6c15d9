// The rules that judge a pair and settle the day and times of its shift record.
#pragma once

#include "shiftgen/pairing.h"

namespace qarv::shiftgen {

// The error of a slot that is not empty, in a run that begins on `from`.
PairError verifySlot(const Pair& slot, Date from);

struct Shift {
    const Pair* pair;
    // The programmed date.
    Date day;
    Instant entrada, salida;
    QString observaciones;
    bool valid = true;
    // A pair of mode 'N' that had no entry has been given its exit as one.
    bool entryAssumed = false;
};

// Of a verified slot. Given a length, a missing entry or exit is assumed and the shift is valid.
Shift settleSlot(const Pair& slot, std::optional<int64_t> assumedTicks);
// Of a pair of the other modes.
Shift settleLine(const Pair& pair, PairingMode mode);

// The observation for a shift of `timerHours` or more; empty for a shorter one, and with the timer at 0.
QString timerObservation(Instant entrada, Instant salida, int timerHours);

}  // namespace qarv::shiftgen
