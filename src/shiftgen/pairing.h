// The five ways in which one employee's marks become pairs. They are rules: nothing here reads or writes.
#pragma once

#include "shiftgen/mark_queue.h"

namespace qarv::shiftgen {

enum class PairingMode {
    // 'V': the entry and exit codes are taken as they come.
    ByCode,
    // 'C': the codes are compared with the alternation of entries and exits.
    Compared,
    // 'N': the marks alternate, whatever their codes.
    Alternating,
    // 'D': every mark holds its own entry and exit.
    OneLine,
    // Any other text.
    DayByDay,
};

PairingMode pairingMode(const QString& bscEntSal);

struct PairingRules {
    // Marks of the day after it take part too.
    DateRange range;
    // The mode, as it was configured.
    QString bscEntSal = "V";
    // "S" lets any exit close a pair of an earlier date.
    QString salidaProduccion;

    PairingMode mode() const { return pairingMode(bscEntSal); }
    bool production() const { return sameCode(salidaProduccion, "S"); }
    bool takes(const Mark& mark) const { return DateRange{range.from, range.to + 1}.contains(mark.at.date); }
};

// What the pairing needs to know of an employee.
struct Worker {
    // As the marks name it.
    QString code;
    QString horario;
    double var_tra_10 = 0;
    // The length of a shift whose entry or exit is assumed.
    int64_t assumedTicks = 8 * ticksPerHour;
    // Whether the shift of the day before the range ends after midnight.
    bool cambiaDia = false;

    bool worksNights() const { return var_tra_10 > 0; }
};

// Five pairs a day for a month.
inline constexpr int mostSlots = 155;

class SlotTrace;

// Modes 'V' and 'C'. The answer has no record when no mark lies in the range; empty slots are kept.
EmployeePairs entradaSalidasVector(const Marks& marks, const Worker& worker, const PairingRules& rules,
                                   SlotTrace& trace);

// Mode 'N', and the pass that then gives an exit to every pair that lacks one.
std::vector<Pair> asumaEntradaSalidas(const Marks& marks, const Worker& worker, const PairingRules& rules,
                                      const Tracer& tracer);
void asume(std::vector<Pair>& pairs, const Worker& worker, int firstOrdinal, const Tracer& tracer);

// Mode 'D'.
std::vector<Pair> creaQptud(const Marks& marks, const Worker& worker, const Tracer& tracer);

// At most one pair for each day.
std::vector<Pair> parejasPorDia(const Marks& marks, const Worker& worker, const PairingRules& rules,
                                const Tracer& tracer);

// The two messages of that mode that leave a pair inconsistent.
inline constexpr auto entryWithoutExit = "Entro y No salio";
inline constexpr auto exitWithoutEntry = "Salio y No entro";

}  // namespace qarv::shiftgen
