// The one template of the reports that list novelties employee by employee: the canteen's, and those of the
// novelties authorised and still to authorise. Each report says what it selects and which columns it prints.
#pragma once

#include "core/classification.h"
#include "core/report_frame.h"

namespace qarv::novelties {

struct NoveltyLine {
    Nvn nvn;
    // The surname, a blank and the name.
    QString apenmb;
    // Of the concept.
    QString descripcion;
    core::BreakValue breakValue;
    // The heading of its page: that of the novelty's company in company mode.
    QString empresa, logo;
};

struct NoveltyReport {
    core::ReportIdentity identity;
    QString title;
    QString reference;

    // The report's own conditions on NVN. The classification filter is added to them.
    db::Sql selection;
    // The date that orders the rows of an employee, and that the comma-separated line gives.
    Date Nvn::*date = &Nvn::f_novedad;
    QString dateColumn = "F_NOVEDAD";
    // The canteen puts the chosen order before the employee; the other two after the date, and only with a
    // filter.
    bool orderBeforeEmployee = false;

    // The canteen breaks by the classification that the user chose, under a grand total per group. Without
    // it the only break is the employee, and the grand total runs at the foot of every page.
    bool breaksByClassification = false;
    // Authorised novelties of the suite's own system login are nobody's business.
    bool hidesSystemStamp = false;
    // For the rows that only the report itself can tell apart.
    std::function<bool(const Nvn&)> keeps;

    report::Columns columns;
    // The index of the hours column; the value follows it.
    size_t hoursColumn = 0;
    // The index of the date's column.
    size_t dateIndex = 0;
    std::function<std::vector<Value>(const NoveltyLine&)> detail;

    std::vector<report::Sheet::Column> exportColumns;
    std::function<std::vector<Value>(const NoveltyLine&)> exportRow;
};

// The comma-separated line that the three share: the date is the report's.
QStringList noveltyFileLine(const NoveltyLine& line, Date Nvn::*date);

// GLO:F_I and GLO:F_F bound the dates; GLO:TRCINDICECIA names the company's dimension.
Outcome runNoveltyReport(Context& ctx, const NoveltyReport& kind);

}  // namespace qarv::novelties
