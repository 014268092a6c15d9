// The capture, loading and reports of clock marks.

#include "marks/daily_marks_report.h"
#include "marks/mark_loader.h"
#include "marks/marks_table_report.h"
#include "marks/ui/capture_window.h"
#include "marks/ui/mark_browse.h"
#include "marks/ui/mark_load_window.h"
#include "module/entry.h"

using namespace qarv;
using namespace qarv::module;

void QARV_RPTMARCACIONDIA() {
    runProcess(marks::rptMarcacionDia);
}

void QARV_WINGENPTUX_PLANO() {
    runWindow(marks::winGenPtuxPlano);
}

void QARV_SRCIMPPTUX_PLANO(int32_t from, int32_t to, uint8_t debug, const char* id_field) {
    runProcess([&](Context& ctx) {
        const Plt& chosen = threadRecord<Plt>();
        // The caller need only give the policy's key, as the rest is reread from the table. A
        // blank key, or one whose row is not found, leaves the record as the caller filled it.
        const Plt policy = isBlank(chosen.politica) ? chosen : db::reread(ctx.db, chosen).value_or(chosen);
        // A file named by the caller wins over the policy's own. It is settled before the check
        // and the load, as both work from this context.
        if (isBlank(ctx.glo.input)) ctx.glo.input = clip(policy.pthdoc);
        const bool fixed = sameCode(ctx.dvlq.leerVsv(marks::planoFijo), "S");
        const DateRange range{Date{from}, Date{to}};
        // The same condition as in the load window: a fixed layout or a policy. A refusal is shown
        // on the desktop and the call ends as Failed.
        if (!marks::checkLoad(ctx, fixed || !isBlank(policy.politica), shiftgen::refuseOnDesktop(ctx.desktop),
                              range))
            return Outcome::Failed;
        return marks::srcImpPtuxPlano(ctx, {.range = range,
                                            .debug = debug != 0,
                                            .idField = text(id_field),
                                            .policy = policy,
                                            .replacesEarlier = marks::replacesEarlierLoad(ctx)});
    });
}

void QARV_WINPTUX() {
    runWindow(marks::winPtux);
}

void QARV_BRWPTUX() {
    runBrowse<Ptux>(marks::brwPtux);
}

void QARV_RPTPTUXDIA() {
    runProcess(marks::rptPtuxDia);
}
