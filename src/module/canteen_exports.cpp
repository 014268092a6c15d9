// The canteen: the import of its consumptions, and its report.

#include "module/entry.h"
#include "novelties/ui/canteen_window.h"

using namespace qarv;
using namespace qarv::module;
using namespace qarv::novelties;

void QARV_WINIMPCASINO() {
    runWindow(winImpCasino);
}
