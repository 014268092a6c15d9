// The generation of schedules by date.

#include "module/entry.h"
#include "schedules/ui/generation_windows.h"

using namespace qarv;
using namespace qarv::module;

void QARV_WINGENPTHF() {
    runWindow(schedules::winGenPthf);
}

void QARV_WINGEN_PTUF(const char* period) {
    // A null period reaches the window as an empty text. The thread's request is passed on here,
    // unlike in the period close.
    runWindow(
        [&](Context& ctx, Request request) { return schedules::winGenPtuf(ctx, request, text(period)); });
}
