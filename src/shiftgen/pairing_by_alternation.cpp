// Mode 'N': marks without codes alternate between entry and exit, and the hour of the day puts the
// alternation right when a mark is missing.

#include "shiftgen/alternation_trace.h"

namespace qarv::shiftgen {
namespace {

bool between(double from, const Mark& mark, double to) {
    return from <= hoursOf(mark.at.time) && hoursOf(mark.at.time) <= to;
}

Date dayOf(const Pair& pair) {
    return pair.source->at.date;
}

class Alternation {
public:
    Alternation(const Worker& worker, const PairingRules& rules, const Tracer& tracer)
        : worker_(worker), rules_(rules), trace_{tracer, worker, rules} {}

    std::vector<Pair> pair(const Marks& marks) {
        for (const Mark& mark : marks) {
            if (!rules_.takes(mark)) continue;
            markedDays_.insert(mark.at.date);
            trace_.dayNoted(mark);
        }
        for (const Mark& mark : marks)
            if (rules_.takes(mark)) take(mark);
        return std::move(pairs_);
    }

private:
    void take(const Mark& mark) {
        trace_.takes(++cns_, mark);
        if (cns_ == 1 && endsAnEarlierShift(mark)) return;
        const bool atExit = ++consecutivo_ % 2 == 0;
        // Of the day after the period, only the exit of its last night counts.
        if (mark.at.date > rules_.range.to &&
            !(atExit && between(0.01, mark, rules_.production() ? 7.01 : 3.66)))
            return;
        trace_.position(cns_, consecutivo_, mark);
        atExit ? verifiqueSalida(mark) : verifiqueEntrada(mark);
    }

    // A first mark late in the evening gets an assumed entry; one in the small hours is dropped.
    bool endsAnEarlierShift(const Mark& mark) {
        if (rules_.production()) return mark.at.date == rules_.range.from;
        const int antes = between(22, mark, 24) ? 1 : between(0.01, mark, 3.66) ? 2 : 0;
        const Pair* added = nullptr;
        if (antes == 1)
            added = &add({.entrada = mark.at - worker_.assumedTicks,
                          .salida = mark.at,
                          .exit = &mark,
                          .source = &mark});
        trace_.firstMark(mark, antes, added);
        return antes != 0;
    }

    void verifiqueEntrada(const Mark& mark) {
        if (worker_.worksNights() && consecutivo_ > cons_) {
            trace_.nightEntry(mark.at.date);
            if (!markedDays_.contains(mark.at.date - 1)) {
                cons_ = consecutivo_ + 2;
                trace_.becameExit(consecutivo_ + 1, cons_, cns_);
                return handled("ADD SALIDAENTRADA", add({.salida = mark.at, .exit = &mark, .source = &mark}),
                               true);
            }
        }
        handled("ADD ENTRADA", addEntrada(mark), false);
    }

    void verifiqueSalida(const Mark& mark) {
        if (std::ranges::binary_search(pairs_, mark.at.date, {}, dayOf) || worker_.worksNights())
            return putSalida(mark);
        if (rules_.production()) trace_.productionExit();
        if (rules_.production() || hoursOf(mark.at.time) < 3.51) return putSalida(mark);
        trace_.becameEntry(consecutivo_ + 1);
        handled("ADD ENTRADASALIDA", addEntrada(mark), true);
    }

    void putSalida(const Mark& mark) {
        if (pairs_.empty()) return;
        pairs_.back().salida = mark.at;
        pairs_.back().exit = &mark;
        handled("PUT SALIDA", pairs_.back(), false);
    }

    const Pair& addEntrada(const Mark& mark) {
        return add({.entrada = mark.at, .entry = &mark, .source = &mark});
    }

    const Pair& add(const Pair& pair) {
        return *pairs_.insert(std::ranges::upper_bound(pairs_, dayOf(pair), {}, dayOf), pair);
    }

    // A mark that changed sides counts twice, so that the next one takes the place it left.
    void handled(const char* step, const Pair& pair, bool changedSides) {
        trace_.handled(step, pair, pairs_.size(), consecutivo_, changedSides ? consecutivo_ + 1 : 0);
        consecutivo_ += changedSides;
    }

    const Worker& worker_;
    const PairingRules& rules_;
    AlternationTrace trace_;
    std::set<Date> markedDays_;
    // In the order of their days.
    std::vector<Pair> pairs_;
    int cns_ = 0;
    int consecutivo_ = 0;
    // A night worker's entry may be taken for an exit only above this count.
    int cons_ = 1;
};

}  // namespace

std::vector<Pair> asumaEntradaSalidas(const Marks& marks, const Worker& worker, const PairingRules& rules,
                                      const Tracer& tracer) {
    return Alternation{worker, rules, tracer}.pair(marks);
}

void asume(std::vector<Pair>& pairs, const Worker& worker, int firstOrdinal, const Tracer& tracer) {
    for (int ordinal = firstOrdinal - 1; Pair & pair : pairs) {
        traceBeforeAssuming(tracer, ++ordinal, worker, pair);
        if (pair.salida) continue;
        pair.salida = pair.entrada + worker.assumedTicks;
        pair.mensaje = QStringLiteral(" Asume 8 horas");
        traceAssumed(tracer, ordinal, worker, pair);
    }
}

}  // namespace qarv::shiftgen
