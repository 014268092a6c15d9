// The canteen: the import of its consumptions, and its report.

#include "module/entry.h"
#include "novelties/canteen_report.h"
#include "novelties/ui/canteen_report_window.h"
#include "novelties/ui/canteen_window.h"

using namespace qarv;
using namespace qarv::module;
using namespace qarv::novelties;

void QARV_WINIMPCASINO() {
    runWindow(winImpCasino);
}

void QARV_WINRPTCASINO() {
    runWindow(winRptCasino);
}

void QARV_RPTNVNCASINO() {
    runProcess(rptNvnCasino);
}
