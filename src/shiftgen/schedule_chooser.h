// The schedule of a shift record whose marks name none.
#pragma once

#include "shared/context.h"
#include "shiftgen/tracer.h"

namespace qarv::shiftgen {

// A per-concept variable of the payroll's basic concept, without trailing blanks.
class BasicVariables {
public:
    explicit BasicVariables(Context& ctx);
    QString operator()(const QString& name) const { return clip(ctx_.dvlq.varCptGen(cptoBas_, name)); }

private:
    Context& ctx_;
    QString cptoBas_;
};

class ScheduleChooser {
public:
    // Whether "HOR" in HCP:HorarioLiq asks for the schedule that holds the hour of entry, or is a code.
    enum class ByEntryHour { Offered, NotOffered };

    ScheduleChooser(Context& ctx, const BasicVariables& variables, ByEntryHour byEntryHour,
                    const Tracer& tracer);

    // Null when there is no such schedule.
    const Hor* find(const QString& code) const;
    QString choose(const Emp& emp, Time entry) const;

private:
    // Its hours as hh.mm.
    struct Candidate {
        const Hor* hor;
        double start, end;
    };

    void listCandidates(Context& ctx, const BasicVariables& variables);
    QString buscarHorarioHor(const Emp& emp, Time entry) const;

    const Tracer& tracer_;
    std::vector<Hor> schedules_;
    CodeMap<size_t> places_;
    QString horarioLiq_;
    bool byEntryHour_;
    std::vector<Candidate> candidates_;
    // The debug lines that open each search.
    QStringList opening_;
};

}  // namespace qarv::shiftgen
