// The two period closes.

#include "core/ui/period_close_window.h"
#include "module/entry.h"
#include "schedules/ui/generation_windows.h"

using namespace qarv;
using namespace qarv::module;

void QARV_CIERRETIEMPOS(const char* parameter) {
    runWindow(
        [&](Context& ctx, Request request) { return core::cierreTiempos(ctx, request, text(parameter)); });
}

void QARV_CIERRETIEMPTUD(const char* parameter) {
    // Handed to the close as a function, to be called with the period it needs. It opens with
    // Request::None, because the thread's request belongs to the window of the close itself.
    const auto winGenPtuf = [](Context& ctx, const QString& period) {
        return schedules::winGenPtuf(ctx, Request::None, period);
    };
    runWindow([&](Context& ctx, Request request) {
        return core::cierreTiempTud(ctx, request, text(parameter), winGenPtuf);
    });
}
