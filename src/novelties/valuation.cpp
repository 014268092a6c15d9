/*
 * Prices marked shift records one at a time and gathers the resulting entries in a single
 * accumulator. add() picks the route: a salary of type "N" goes by the liquidated lines of the
 * shift's date at an hourly value, any other by pay subjects times the hours between entry and
 * exit. The settings, their trace and the concepts are held by reference, so they must outlive the
 * object.
 */
#include "novelties/valuation.h"

#include "novelties/generator.h"

namespace qarv::novelties {

Valuation::Valuation(const ValuationSettings& settings, const Tnm& payrollType, const CodeMap<Cpt>& concepts)
    : settings_(settings),
      trace_(settings.trace),
      concepts_(concepts),
      salaryHours_(payrollType.hrs_dia * payrollType.dias_salario) {
    // With 8 hours a day and 30 days the salary pays 240 hours. Zero would be a divisor in
    // porPtlq(), so add() then skips that route; pay by subjects does not need it.
    if (salaryHours_ == 0) trace_.noHourlyValue();
}

void Valuation::add(const MarkedShift& shift, const Earner& earner) {
    if (!earner.salary) return trace_.noSalary(shift.empleado);
    trace_.shiftBegins(shift, *earner.salary);
    if (earner.paidBySubjects()) return trace_.shiftEnds(shift, bySubjects(shift, earner));
    if (salaryHours_ != 0) porPtlq(shift, earner);
    trace_.shiftEnds(shift, *earner.salary);
}

void Valuation::porPtlq(const MarkedShift& shift, const Earner& earner) {
    const double hourlyValue = earner.salary->salario / salaryHours_;
    // at() throws when the date has no entry, so the map needs one for every date priced here,
    // even if its list is empty.
    for (const LiquidatedLine& line : earner.liquidated.at(shift.date)) {
        if (sameCode(line.concepto, settings_.restConcept)) continue;
        const double rate = hourlyValue * factorOf(shift, line.concepto);
        const auto added = accumulator_.addLiquidated(shift, line.concepto, line.org, rate);
        trace_.novedad(shift, accumulator_.dates());
        if (added.isNew) trace_.liquidationAdded(added.entry);
    }
}

// Falls back to 1, which pays the plain hourly value: 10000 an hour stays 10000, while a factor of
// 1.25 makes it 12500. A factor of zero or less counts as none.
double Valuation::factorOf(const MarkedShift& shift, const QString& concepto) const {
    const Cpt* cpt = findIn(concepts_, concepto);
    if (cpt && cpt->factor > 0) return cpt->factor;
    if (!cpt) trace_.unknownLiquidatedConcept(shift.empleado, concepto);
    trace_.noFactor(shift.empleado, concepto);
    return 1;
}

// The answer refers into the earner, either to its salary or to a history row, and lives only as
// long as it does.
const Hsl& Valuation::bySubjects(const MarkedShift& shift, const Earner& earner) {
    if (isBlank(earner.salary->cnsemph)) {
        trace_.noSubjectSet(shift.empleado);
        return *earner.salary;
    }
    const auto hours = hoursOfPair(shift.entry, shift.exit, settings_.hoursAndMinutes);
    if (!hours) {
        trace_.incompletePair(shift.empleado, shift.date);
        return *earner.salary;
    }
    trace_.dayHours(shift, *hours);

    // The salary in force on the shift's date names the set, so an old shift may be paid by other
    // subjects than a recent one.
    const Hsl& salary = revisarFAumento(shift, earner);
    trace_.subjectSelection(shift.empleado, salary.cnsemph);
    const auto inSet = [&](const Empm& subject) { return sameCode(subject.cnsemph, salary.cnsemph); };
    if (std::ranges::none_of(earner.subjects, inSet)) trace_.emptySubjectSet(shift.empleado, salary.cnsemph);
    for (const Empm& subject : earner.subjects)
        if (inSet(subject)) addSubject(shift, subject, *hours);
    return salary;
}

void Valuation::addSubject(const MarkedShift& shift, const Empm& subject, double hours) {
    const Cpt* cpt = findIn(concepts_, subject.concepto);
    if (!cpt) return trace_.unknownSubjectConcept(shift.empleado, subject.concepto);
    trace_.subject(shift, subject, *cpt);
    // A record whose manual is "4" is paid only by subjects with ind_salario "1"; the others are
    // traced but add nothing.
    if (shift.manual == u"4" && subject.ind_salario != u"1") return;

    const double value = subject.valor * hours;
    trace_.subjectValued(subject, *cpt, value);
    const auto added = accumulator_.addSubject(shift, cpt->concepto, hours, value);
    trace_.novedad(shift, accumulator_.dates());
    trace_.subjectAdded(added, hours, value);
}

const Hsl& Valuation::revisarFAumento(const MarkedShift& shift, const Earner& earner) const {
    trace_.salaryCheck(shift, earner.f_ult_salar, *earner.salary);
    if (shift.date >= earner.f_ult_salar) return *earner.salary;

    trace_.historySelection(shift.empleado);
    const Hsl* inForce = nullptr;
    for (const Hsl& row : earner.history) {
        // The shift is earlier than f_ult_salar here, so in a history sorted by date no later row
        // can apply.
        if (row.f_aumento > earner.f_ult_salar) break;
        trace_.salaryRead(row, earner.f_ult_salar, inForce ? inForce->f_aumento : Date{});
        // The last row that passes wins: for a shift of 10 February, rows of 1 January, 1 February
        // and 15 February leave the one of 1 February.
        if (!row.f_aumento || row.f_aumento > shift.date) continue;
        inForce = &row;
        trace_.salaryTaken(row);
    }
    if (!inForce) return *earner.salary;
    trace_.salaryFound(shift, earner.f_ult_salar, *inForce);
    return *inForce;
}

}  // namespace qarv::novelties
