// The triggers that keep a SQLite table in the module's forms, whoever writes it: codes without trailing
// blanks, a date as 2026-03-02, a date-time as 2026-03-02T08:00:59.990 and none as NULL. What cannot be
// read as a date is refused. SQLite's own collations ignore case or trailing blanks, never both, and one of
// ours would shut the sqlite3 shell out, so codes are stored without them.
//
// Testing every column of a row costs about as much as inserting it. The module binds its codes clipped and
// its dates and date-times in form, so its own connection runs no triggers (see sqlite_driver.cpp); another
// program pays for the checks.
#pragma once

#include <QStringList>

#include "platform/db/table.h"

namespace qarv::db {

// Their statements for a table; none when the table has nothing to keep.
QStringList formTriggers(const Table& table);

}  // namespace qarv::db
