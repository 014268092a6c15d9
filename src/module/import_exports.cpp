// The import of clock marks into shift records.

#include "marks/daily_marks_report.h"
#include "module/entry.h"
#include "shiftgen/captured_generation.h"
#include "shiftgen/import_engine.h"
#include "shiftgen/ui/captured_marks_windows.h"
#include "shiftgen/ui/import_window.h"
#include "shiftgen/ui/policy_selector.h"

using namespace qarv;
using namespace qarv::module;

void QARV_WINGENPTUD() {
    runWindow(shiftgen::winGenPtud);
}

void QARV_SLCPLT(const char* kind) {
    runBrowse<Plt>([&](Context& ctx, Request request, std::optional<Plt>& chosen) {
        // A caller that made no request means to choose, so None becomes Select. The list is given
        // the policy code in the thread's Plt record, and runBrowse leaves the chosen row in that
        // record.
        chosen = shiftgen::slcPlt(ctx, request == Request::None ? Request::Select : request, text(kind),
                                  threadRecord<Plt>().politica);
        // The response depends only on whether a row was chosen.
        return chosen ? Response::Completed : Response::Cancelled;
    });
}

void QARV_SRCIMPPTUD(int32_t from, int32_t to, uint8_t debug, const char* id_field, int32_t clock_rows) {
    runProcess([&](Context& ctx) {
        // The policy is the thread's Plt record as it stands, not reread here, so it must be
        // filled beforehand, for instance by QARV_SLCPLT.
        return shiftgen::srcImpPtudAlone(
            ctx, {{Date{from}, Date{to}}, debug != 0, text(id_field), clock_rows, threadRecord<Plt>()});
    });
}

void QARV_SRCIMPPTUD_PTUX(int32_t from, int32_t to, uint8_t debug, const char* id_field, const char* type) {
    runProcess([&](Context& ctx) {
        return shiftgen::srcImpPtudPtuxAlone(
            ctx, {{Date{from}, Date{to}}, debug != 0, text(id_field), text(type)});
    });
}

void QARV_WINGENPTUD_PTUXDIA() {
    runWindow([](Context& ctx, Request request) {
        // The daily report is handed over as a function for the window to call. It works on the
        // same context, and its outcome is not passed on.
        return shiftgen::winGenPtudPtuxDia(ctx, request, [&ctx] { marks::rptMarcacionDia(ctx); });
    });
}

void QARV_WINGENPTUD_PTUX() {
    runWindow(shiftgen::winGenPtudPtux);
}
