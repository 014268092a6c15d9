// The authorisation of novelties.

#include "authorization/columnar_report.h"
#include "authorization/novelty_reports.h"
#include "authorization/ui/launcher.h"
#include "authorization/ui/novelty_browse.h"
#include "authorization/ui/novelty_form.h"
#include "module/entry.h"

using namespace qarv;
using namespace qarv::module;

namespace {

// Without the launcher: the period that the caller names, or else the one that the launcher would find.
Cpr periodInHand(Context& ctx) {
    // The caller names the period by its key in the thread's Cpr record, set through QARV_SET. If
    // no such row exists the latest open period is used, and without one a blank Cpr comes back,
    // so callers must allow for an empty period.
    const auto named = fetchPeriod(ctx.db, threadRecord<Cpr>());
    return named ? *named : authorization::latestOpenPeriod(ctx).value_or(Cpr{});
}

void findWildcardGrouping(Context& ctx) {
    // QARV_SET notes in given each name it has set, so a grouping chosen by the caller is not
    // overwritten by the stored one.
    if (!ctx.glo.given.contains("GLO:AGRCOMODINES")) authorization::readWildcardGrouping(ctx);
}

}  // namespace

void QARV_WINAUTORIZANVN() {
    runWindow(authorization::winAutorizaNvn);
}

void QARV_BRWNVNAUTORIZA() {
    runWindow([](Context& ctx, Request request) {
        findWildcardGrouping(ctx);
        return authorization::brwNvnAutoriza(ctx, request,
                                             {authorization::readTimeBatch(ctx.db), periodInHand(ctx)});
    });
}

void QARV_FRMNVNAUTORIZA() {
    runForm<Nvn>([](Context& ctx, Request request, Nvn& row) {
        // The row was already reread by its key in runForm; only the period is still to be found.
        return authorization::frmNvnAutoriza(ctx, request, row, periodInHand(ctx));
    });
}

void QARV_RPTNVNAUTORIZA() {
    runProcess(authorization::rptNvnAutoriza);
}

void QARV_RPTNVNPORAUTORIZAR() {
    runProcess([](Context& ctx) {
        findWildcardGrouping(ctx);
        return authorization::rptNvnPorAutorizar(ctx);
    });
}

void QARV_RPTPTLQPORAUTORIZAR() {
    runProcess(authorization::rptPtlqPorAutorizar);
}
