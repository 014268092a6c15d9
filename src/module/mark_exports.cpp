// The capture, loading and reports of clock marks.

#include "marks/daily_marks_report.h"
#include "module/entry.h"

using namespace qarv;
using namespace qarv::module;

void QARV_RPTMARCACIONDIA() {
    runProcess(marks::rptMarcacionDia);
}
