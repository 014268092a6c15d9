/*
 * Checks that the payroll and period exist and that the window's fields are filled in, reporting
 * each refusal through a callback so that the checks need no window.
 */
#include "shiftgen/start_check.h"

namespace qarv::shiftgen {
namespace {

constexpr auto payrollField = "?GLO:TIPO_NOM";

}  // namespace

RefuseStart refuseOnDesktop(Desktop& desktop) {
    // Holds the desktop by reference, so it must outlive the callback.
    return [&desktop](const QString& text, const QString& caption, const QString&) {
        desktop.message(text, caption, Icon::Question);
    };
}

std::optional<Cpr> checkPeriod(Context& ctx, const RefuseStart& refuse) {
    Glo& glo = ctx.glo;
    const auto missing = [&](const QString& text) {
        refuse(text, "Atencion", payrollField);
        glo.setPeriod({});
    };
    // A missing payroll does not end the check: the selection is emptied, and the period is then
    // looked up with it empty.
    if (!db::fetch<Nom>(ctx.db, glo.tipo_nom, glo.clase_nom)) missing("NOMINA No encontrada");
    std::optional<Cpr> cpr = fetchPeriod(ctx.db, glo.period());
    if (!cpr) missing("periodo No encontrado");
    return cpr;
}

bool checkFields(const Context& ctx, DateRange days, bool others, const RefuseStart& refuse) {
    if (others && ctx.glo.period().complete() && days.from && days.to) return true;
    refuse("Indique Campos de la Ventana", "Atencion", payrollField);
    return false;
}

}  // namespace qarv::shiftgen
