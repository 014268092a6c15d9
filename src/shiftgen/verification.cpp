/*
 * Judges pairs of entry and exit marks and turns them into shifts with a day, times, an
 * observation and a validity. For slots there are two steps: the caller stores the answer of
 * verifySlot() in the pair's error, and settleSlot() relies on it. A Shift points to its pair,
 * which must outlive it.
 */
#include "shiftgen/verification.h"

namespace qarv::shiftgen {
namespace {

QString observationOf(const Pair& pair) {
    switch (pair.error) {
        case PairError::NoExit: return "15 - ENTRO Y NO SALIO";
        case PairError::Inverted: return "16 - ENTRO Y SALIO EL MISMO DIA PERO LAS HORAS ESTAN INVERTIDAS";
        case PairError::NoEntry: return "17 - NO ENTRO PERO SALIO";
        case PairError::Observed: return "18 - " + clip(pair.mensaje);
        case PairError::SameTime: return "19 - ENTRADA Y SALIDA A LA MISMA HORA";
        default: return {};
    }
}

}  // namespace

PairError verifySlot(const Pair& slot, Date from) {
    using enum PairError;
    // A message outranks a missing mark.
    if (!isBlank(slot.mensaje)) return Observed;
    if (!slot.salida) return NoExit;
    // In a run from 1 March, a lone exit on 1 March closes a shift begun before the run; on 2
    // March it is a missing entry.
    if (!slot.entrada) return slot.salida.date.day() == from.day() ? EarlierShift : NoEntry;
    // Different dates are not compared, so 22:00 to 06:00 next day passes; 14:00 to 08:00 on one
    // date is inverted.
    if (slot.entrada.date != slot.salida.date || slot.entrada < slot.salida) return None;
    return slot.entrada == slot.salida ? SameTime : Inverted;
}

Shift settleSlot(const Pair& slot, std::optional<int64_t> assumedTicks) {
    using enum PairError;
    Shift shift{&slot, slot.entrada.date, slot.entrada, slot.salida, observationOf(slot), slot.error == None};
    if (slot.error == Observed) shift.salida.date = slot.entrada.date;
    // Without an entry, only the exit can supply the day.
    if (slot.error == NoEntry) shift.day = shift.entrada.date = slot.salida.date;
    if (!assumedTicks || (slot.error != NoExit && slot.error != NoEntry)) return shift;

    // With eight hours, a lone entry at 06:00 gets an exit at 14:00. The day is not recalculated.
    if (slot.error == NoExit)
        shift.salida = slot.entrada + *assumedTicks;
    else
        shift.entrada = slot.salida - *assumedTicks;
    shift.observaciones += " Asume 8 horas";
    shift.valid = true;
    return shift;
}

Shift settleLine(const Pair& pair, PairingMode mode) {
    Shift shift{&pair, pair.source->at.date, pair.entrada, pair.salida};
    if (pair.error != PairError::None) {
        shift.observaciones = observationOf(pair);
        shift.valid = false;
        return shift;
    }
    shift.observaciones = pair.mensaje.isEmpty() ? QString{pair.source->codes->observaciones} : pair.mensaje;
    // Other messages leave the shift valid.
    shift.valid =
        pair.mensaje != QLatin1String{entryWithoutExit} && pair.mensaje != QLatin1String{exitWithoutEntry};
    shift.entryAssumed = mode == PairingMode::Alternating && !pair.entrada;
    if (shift.entryAssumed) shift.entrada = pair.salida;
    return shift;
}

QString timerObservation(Instant entrada, Instant salida, int timerHours) {
    // The limit itself counts: with 12 hours, 06:00 to 18:00 is observed, 17:59 is not.
    if (timerHours <= 0 || salida - entrada < int64_t{timerHours} * ticksPerHour) return {};
    return " 21 - Se excedieron las horas del Timer " + QString::number(timerHours);
}

}  // namespace qarv::shiftgen
