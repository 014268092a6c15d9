// The modes in which a line, or a day, gives one pair.

#include "shiftgen/day_trace.h"

namespace qarv::shiftgen {
namespace {

struct DayMarks {
    std::vector<const Mark*> entries;
    // Those that have not closed a pair yet.
    std::vector<const Mark*> exits;

    // The earliest; of equals, the last.
    const Mark* buscaSalida() const {
        return exits.empty() ? nullptr
                             : *std::ranges::min_element(exits.rbegin(), exits.rend(), {}, &Mark::at);
    }

    // The first; but the latest when the day has no exit.
    const Mark* buscaEntrada() const {
        if (entries.empty()) return nullptr;
        return exits.empty() ? *std::ranges::max_element(entries, {}, &Mark::at) : entries.front();
    }
};

class DayByDay {
public:
    DayByDay(const Marks& marks, DayTrace trace) : trace_(trace) {
        for (const Mark& mark : marks) {
            if (mark.kind() == 'E') days_[mark.at.date].entries.push_back(&mark);
            if (mark.kind() == 'S') days_[mark.at.date].exits.push_back(&mark);
        }
    }

    std::optional<Pair> parejaDia(Date date) {
        DayMarks* today = findIn(days_, date);
        if (!today) return std::nullopt;
        const Mark* entry = today->buscaEntrada();
        const Mark* exit = today->buscaSalida();
        if (!entry && !exit) return std::nullopt;
        if (!entry) {
            trace_.loneExit(date);
            return Pair{.salida = exit->at, .exit = exit, .source = exit, .mensaje = exitWithoutEntry};
        }
        if (!exit) return withNextDay(*entry, days_[date + 1]);
        const auto exits = today->exits.size();
        return closed(*entry, *today,
                      exits < 2 ? QString{} : QString{"Marcacion con %1 Salidas toma la menor"}.arg(exits),
                      2);
    }

private:
    // The next day's exit belongs to that day's own entry, when that comes first and the exit is the only
    // one.
    Pair withNextDay(const Mark& entry, DayMarks& next) {
        const Mark* nextEntry = next.buscaEntrada();
        const Mark* exit = next.buscaSalida();
        const int pareja = (nextEntry != nullptr) + (exit != nullptr);
        trace_.nextDay(entry, nextEntry, exit);
        if (nextEntry && next.exits.size() >= 2) return closed(entry, next, " Mas de 2 salidas", pareja);
        if (exit && (!nextEntry || exit->at <= nextEntry->at))
            return closed(entry, next, "Salio dia Siguiente", pareja);
        const Pair open{.entrada = entry.at, .entry = &entry, .source = &entry, .mensaje = entryWithoutExit};
        trace_.added(open, pareja);
        return open;
    }

    // Every exit of the day is used up, not only the one that is taken.
    Pair closed(const Mark& entry, DayMarks& day, const QString& mensaje, int pareja) {
        const Mark* exit = day.buscaSalida();
        Pair pair{entry.at, exit->at, &entry, exit, &entry, mensaje};
        if (pair.salida < pair.entrada) pair.error = PairError::Inverted;
        trace_.added(pair, pareja);
        for (const Mark* used : std::exchange(day.exits, {})) trace_.consumed(*used);
        return pair;
    }

    DayTrace trace_;
    std::map<Date, DayMarks> days_;
};

}  // namespace

std::vector<Pair> creaQptud(const Marks& marks, const Worker& worker, const Tracer& tracer) {
    std::vector<Pair> pairs;
    for (const Mark& mark : marks) {
        pairs.push_back({mark.entrada, mark.salida, &mark, &mark, &mark});
        DayTrace{tracer, worker}.line(mark);
    }
    return pairs;
}

std::vector<Pair> parejasPorDia(const Marks& marks, const Worker& worker, const PairingRules& rules,
                                const Tracer& tracer) {
    const DayTrace trace{tracer, worker};
    const Date first = rules.range.from - worker.cambiaDia;
    trace.begins(first);
    DayByDay days{marks, trace};
    std::vector<Pair> pairs;
    for (Date date = first; date <= rules.range.to; ++date) {
        trace.day(date, rules.bscEntSal);
        if (auto pair = days.parejaDia(date)) pairs.push_back(std::move(*pair));
    }
    return pairs;
}

}  // namespace qarv::shiftgen
