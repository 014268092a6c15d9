// Loads a file of clock marks into PTUX, tagged with the period that the payroll selection names: in the
// fixed layout, or through an import policy. The earlier load of the period and the new one change places
// in one transaction.
#pragma once

#include "shared/context.h"
#include "shiftgen/start_check.h"

namespace qarv::marks {

// "S": a mark file has the fixed layout; otherwise it is read through an import policy.
inline const Setting planoFijo{"Qarv:PlanoFijo", "Carga plano fijo para importar Tiempos", "S"};

struct MarkLoad {
    // Only for the trace; marks are loaded whatever their date.
    DateRange range;
    bool debug = false;
    QString idField;
    // Of the policy layout.
    Plt policy;
    // Whether the marks of the period's earlier load go. They stay when the file gives no mark. When they
    // stay, a file that the period's load already holds is refused rather than loaded twice.
    bool replacesEarlier = false;
};

// The file is GLO:INPUT.
Outcome srcImpPtuxPlano(Context& ctx, const MarkLoad& load);

// What a load asks before anything is touched, on every door, in this order: the file's name, the payroll
// and the period that the selection names (a selection that names none is emptied), and the fields that the
// load needs: `layoutKnown` says whether the file's layout is fixed or a policy was chosen; last, the days
// `asked` from outside, which must lie within the period's time dates. The marks are tagged with that period,
// so without it they would belong to no load that could replace or judge them. Answers the period when every
// check passes.
std::optional<Cpr> checkLoad(Context& ctx, bool layoutKnown, const shiftgen::RefuseStart& refuse,
                             std::optional<DateRange> asked = std::nullopt);

// The payroll type, class, year, month and period, one after the other: what a load writes in TIPO_REG.
QString periodKey(const Glo& glo);

// For a caller without the window, which deletes the period's earlier load when the clerk chooses "Si":
// whether there is one, and the caller says yes to its going.
bool replacesEarlierLoad(Context& ctx);

}  // namespace qarv::marks
