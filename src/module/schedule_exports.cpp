// The windows that keep time entries and schedules.

#include "module/entry.h"
#include "schedules/ui/default_schedules.h"

using namespace qarv;
using namespace qarv::module;

void QARV_BRWPTH() {
    runBrowse<Pth>(schedules::brwPth);
}

void QARV_FRMPTH() {
    runForm<Pth>(schedules::frmPth);
}
