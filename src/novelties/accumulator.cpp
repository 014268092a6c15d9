/*
 * Gathers correction entries by employee and turns a range of dates into a span of pay periods.
 * Both add methods go through entriesFor, which widens the date range and finds the employee's
 * list, and then search that list for a match before they append. entries() flattens the lists
 * into sorted pointers to the entries themselves, so nothing may be added while those pointers are
 * in use. buscarCpr works on its arguments alone.
 */
#include "novelties/accumulator.h"

namespace qarv::novelties {
namespace {

bool writtenBefore(const Accumulated* a, const Accumulated* b) {
    if (const int order = compareCodes(a->empleado, b->empleado)) return order < 0;
    if (const int order = compareCodes(a->concepto, b->concepto)) return order < 0;
    if (const int order = compareCodes(estructura(*a->org), estructura(*b->org))) return order < 0;
    // Different structures can join to the same text, so the codes themselves settle what the text
    // leaves equal.
    return compareOrg(*a->org, *b->org) < 0;
}

}  // namespace

QString estructura(const OrgCodes& org) {
    return org.dpto + org.ccosto + org.oficio + org.turno + org.horario + org.area + org.grupo +
           org.subgrupo + org.ubicacion + org.nivel + org.seccion + org.suc_cia + org.proyecto +
           org.division + org.subdivision + org.clase_emp + org.rel_laboral + org.rel_sindical;
}

std::vector<Accumulated>& Accumulator::entriesFor(const MarkedShift& shift) {
    // The first shift sets both ends, or the default dates would take part in the min and max.
    // This must come before the lookup in byEmployee_, which ends the empty state.
    if (empty()) dates_ = {shift.date, shift.date};
    dates_ = {std::min(dates_.from, shift.date), std::max(dates_.to, shift.date)};
    return byEmployee_[shift.empleado];
}

Accumulator::Added Accumulator::addLiquidated(const MarkedShift& shift, const QString& concepto,
                                              const SharedOrg& org, double rate) {
    std::vector<Accumulated>& entries = entriesFor(shift);
    for (const Accumulated& entry : entries)
        if (sameCode(entry.concepto, concepto)) return {entry, false};
    entries.push_back({shift.empleado, concepto, org, true, rate});
    return {entries.back(), true};
}

Accumulator::Added Accumulator::addSubject(const MarkedShift& shift, const QString& concepto, double hours,
                                           double value) {
    std::vector<Accumulated>& entries = entriesFor(shift);
    const auto found = std::ranges::find_if(entries, [&](const Accumulated& entry) {
        // Compares the codes one by one and not the joined text, which could merge two structures.
        return sameCode(entry.concepto, concepto) && compareOrg(*entry.org, *shift.org) == 0;
    });
    const bool isNew = found == entries.end();
    Accumulated& entry =
        isNew ? entries.emplace_back(Accumulated{shift.empleado, concepto, shift.org}) : *found;
    entry.horas += hours;
    entry.valor += value;
    return {entry, isNew};
}

std::vector<Accumulated*> Accumulator::entries() {
    std::vector<Accumulated*> all;
    for (auto& [employee, entries] : byEmployee_)
        for (Accumulated& entry : entries) all.push_back(&entry);
    std::ranges::sort(all, writtenBefore);
    return all;
}

PeriodSpan buscarCpr(const std::vector<Cpr>& periods, DateRange dates) {
    const auto keyOf = [&](Date date, const QString& otherwise) {
        for (const Cpr& cpr : periods)
            if (!isBlank(cpr.estado) && isBlank(cpr.tipoperiodo) && cpr.timeDates().contains(date))
                return cpr.ano + cpr.mes + cpr.periodo;
        // No match gives the default of that end, which makes found() false.
        return otherwise;
    };
    const PeriodSpan none;
    return {keyOf(dates.from, none.prdIni), keyOf(dates.to, none.prdFin)};
}

}  // namespace qarv::novelties
