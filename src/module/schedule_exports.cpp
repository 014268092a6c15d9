// The windows that keep time entries and schedules.

#include "core/ui/period_dialog.h"
#include "module/entry.h"
#include "schedules/ui/default_schedules.h"
#include "schedules/ui/schedules_by_date.h"
#include "schedules/ui/time_entry_browse.h"
#include "schedules/ui/time_entry_forms.h"

using namespace qarv;
using namespace qarv::module;

void QARV_BRWPHOR_PHCP() {
    runBrowse<Phor>(schedules::brwPhorPhcp);
}

void QARV_FRMPHOR() {
    runForm<Phor>(schedules::frmPhor);
}

void QARV_FRMPHCP() {
    // A new Phcp starts with the entrada of the thread's Phor record, so that record should be
    // filled first, for instance by choosing in QARV_BRWPHOR_PHCP. Other requests ignore this
    // blank and reread the row by its own key.
    runForm<Phcp>(schedules::frmPhcp, {.entrada = threadRecord<Phor>().entrada});
}

void QARV_BRWPTH() {
    runBrowse<Pth>(schedules::brwPth);
}

void QARV_FRMPTH() {
    runForm<Pth>(schedules::frmPth);
}

void QARV_BRWPTHF() {
    runBrowse<Pthf>(schedules::brwPthf);
}

void QARV_FRMPTHF() {
    runForm<Pthf>(schedules::frmPthf);
}

void QARV_SLCNOM() {
    runWindow(core::slcNom);
}
