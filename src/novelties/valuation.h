// What a shift record marked for correction is worth: by the liquidation for a plain salary (type "N"),
// and by the employee's pay subjects for any other.
#pragma once

#include "novelties/generator_trace.h"

namespace qarv::novelties {

struct LiquidatedLine {
    int32_t cnsptlq = 0;
    QString concepto;
    // Only on the line that opens the employee's entry of its concept, which takes them.
    SharedOrg org;
};

// What the valuation needs to know of one employee.
struct Earner {
    std::optional<Hsl> salary;
    // The lines of each date that has a marked shift record.
    std::map<Date, std::vector<LiquidatedLine>> liquidated;

    // Only for those paid by subjects. The history is in the order of its dates.
    Date f_ult_salar;
    std::vector<Hsl> history;
    std::vector<Empm> subjects;

    bool paidBySubjects() const { return salary && !sameCode(salary->tpsalario, "N"); }
};

struct ValuationSettings {
    bool hoursAndMinutes;
    // Liquidated rest is never paid as a correction.
    Text<4> restConcept;
    GeneratorTrace trace;
};

class Valuation {
public:
    Valuation(const ValuationSettings& settings, const Tnm& payrollType, const CodeMap<Cpt>& concepts);

    void add(const MarkedShift& shift, const Earner& earner);
    const Accumulator& accumulator() const { return accumulator_; }
    Accumulator& accumulator() { return accumulator_; }

private:
    void porPtlq(const MarkedShift& shift, const Earner& earner);
    double factorOf(const MarkedShift& shift, const QString& concepto) const;
    // Answers the salary by which it went.
    const Hsl& bySubjects(const MarkedShift& shift, const Earner& earner);
    void addSubject(const MarkedShift& shift, const Empm& subject, double hours);
    // The salary in force on the programmed date; the current one when the history has none that early.
    const Hsl& revisarFAumento(const MarkedShift& shift, const Earner& earner) const;

    const ValuationSettings& settings_;
    const GeneratorTrace& trace_;
    const CodeMap<Cpt>& concepts_;
    // The hours that a salary pays.
    double salaryHours_;
    Accumulator accumulator_;
};

}  // namespace qarv::novelties
