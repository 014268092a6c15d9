// The sample company: a food plant with two payrolls. The same day and size always give the same rows.
#pragma once

#include "shared/context.h"

namespace qarv::sample {

// Files that belong to it are written beside a SQLite database, or in the user's data folder.
void fill(db::Transaction& tx, int employees, Date today);

// What the rest of the sample builds on.
struct Company {
    db::Transaction& tx;
    Date today;
    // Where its files go; the folder exists.
    QString folder;

    // The plant's payroll first, then the office's.
    std::vector<Nom> payrolls;
    std::vector<Hor> schedules;
    std::vector<Emp> employees;
    // Half months around today, in order, of every payroll.
    std::vector<Cpr> periods;

    // Two open periods that have already ended: the earlier has approved shift records, ready to be
    // liquidated, and the later has only mark files, ready to be imported.
    DateRange shiftDates;
    DateRange markDates;
    // The town's own holiday falls in the period that waits to be liquidated, so that its liquidation
    // pays holiday hours and paid rest whatever the month.
    Date localHoliday;

    const Cpr& periodOf(const Emp& emp, Date date) const;
    const Hor& scheduleOf(const Emp& emp) const;
    void configure(const QString& key, const QString& value, const QString& description) const;
    // The nation's holidays and the town's.
    bool isHoliday(Date date) const;
};

// A number below `limit` that looks random and depends only on its arguments.
int scatter(int64_t a, int64_t b, int limit);

// In the order in which fill() adds them.
void addPayrolls(Company& company);
void addSchedules(Company& company);
void addTimeEntries(Company& company);
void addEmployees(Company& company);
void addSchedulesByDate(Company& company);
void addCapturedMarks(Company& company);
void addShiftRecords(Company& company);
void addRotations(Company& company);
void addNovelties(Company& company);
void addAuthorization(Company& company);
void addImportPolicies(Company& company);
void addCanteen(Company& company);

}  // namespace qarv::sample
