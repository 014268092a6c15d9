// The liquidation of shift records into hours per concept, and the browse of its state.

#include "core/liquidation.h"
#include "core/ui/liquidation_browse.h"
#include "core/ui/liquidation_window.h"
#include "module/entry.h"

using namespace qarv;
using namespace qarv::module;

void QARV_WINPTLQ(const char* company) {
    runWindow([&](Context& ctx, Request request) { return core::winPtlq(ctx, request, text(company)); });
}

void QARV_SRCPTLQ(const char* basis, const char* company) {
    runProcess(core::liquidationTag, [&](Context& ctx) {
        Glo& glo = ctx.glo;
        const bool givesFrom = glo.given.contains("GLO:F_INICIAL"),
                   givesTo = glo.given.contains("GLO:F_FINAL");
        // Each bound the caller has set is kept, and only a missing one comes from the period.
        // With just GLO:F_INICIAL given, f_final becomes the period's fch_fin_tur. If the period
        // is not found, both dates stay as they are in glo.
        if (!givesFrom || !givesTo)
            if (const auto cpr = fetchPeriod(ctx.db, glo.period())) {
                if (!givesFrom) glo.f_inicial = cpr->fch_ini_tur;
                if (!givesTo) glo.f_final = cpr->fch_fin_tur;
            }
        // Runs after the dates are settled, since the context carries them.
        return core::srcPtlqAlone(ctx, text(basis), text(company));
    });
}

void QARV_WINLIQPTUD() {
    runWindow(core::winLiqPtud);
}
