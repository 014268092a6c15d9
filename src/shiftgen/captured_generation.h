// The generation of shift records from the marks captured in PTUX, in one transaction, and the rows of PTUD
// and PTUR that its two windows replace.
#pragma once

#include "shared/context.h"
#include "shiftgen/replacement.h"
#include "shiftgen/start_check.h"

namespace qarv::shiftgen {

namespace setting {
inline const Setting tiempoAlm{"PTUX:TIEMPOALM", "Tiempo Almuerzo PTUX", "0", "Numerica"};
inline const Setting horarioEsp{"PTUX:HORARIOESP", "Horario Especial"};
inline const Setting multEntrada{"PTUX:MULTENTRADA", "Maneja multiple entrada", "N"};
inline const Setting revFiant{"PTUX:REVFIANT", "Revisa fecha inicial anterior", "N"};
}  // namespace setting

// Which marks a run takes, and which shift records it replaces: "Manual" those of the user's own manual
// marks, "Marcaciones" those of the clock's; any other text all of them.
enum class GenerationType { Manual, Marcaciones, Todas };
GenerationType generationType(const QString& tipoGen);

struct CapturedGeneration {
    DateRange range;
    bool debug = false;
    QString idField;
    QString tipoGen;
    // Without it nothing is deleted.
    std::optional<Replacement> replaces;
};

Outcome srcImpPtudPtux(Context& ctx, const CapturedGeneration& generation);

struct CheckedGeneration {
    // The days of the run; none when it cannot start.
    std::optional<DateRange> range;
    // Whether it cannot for want of marks, after which the windows close.
    bool noMarks = false;
};

// What a generation checks before it asks anything or deletes, on every door, in this order: the payroll and
// the period, the fields with the days that `daysOf` gives once the period is found, and that those days
// hold marks of the type.
CheckedGeneration checkGeneration(Context& ctx, const std::function<DateRange(const Cpr&)>& daysOf,
                                  const QString& tipoGen, const RefuseStart& refuse);

// For a caller without the windows, once it has checked as they do: what they replace, the day's window for a
// type and the period's window without one, goes only when there is some and the caller says yes.
Outcome srcImpPtudPtuxAlone(Context& ctx, CapturedGeneration generation);

// The condition on PTUX of the marks of a type, to follow another with AND.
db::Sql marksOfType(const Context& ctx, const QString& tipoGen);

// The marks of the type that the range's test of presence looks for, up to midnight after it.
bool hasMarks(Context& ctx, DateRange range, const QString& tipoGen);

// Of the day's window: the rows made of the marks of that type. Manual rows stay, overtime among them.
Replacement dayReplacement(const Context& ctx, DateRange range, const QString& tipoGen);
// Of the period's window: every row of the range and, under the evening rule, those of the day before whose
// entry is at 21:00 or later in its day. Manual rows stay, but not those of overtime, which are made again.
Replacement periodReplacement(Context& ctx, DateRange range, bool evening);

}  // namespace qarv::shiftgen
