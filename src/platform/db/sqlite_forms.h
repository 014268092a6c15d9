// The triggers that keep a SQLite table in the module's forms, whoever writes it: codes without trailing
// blanks, a date as 2026-03-02, a date-time as 2026-03-02T08:00:59.990 and none as NULL. What cannot be
// read as a date is refused. SQLite's own collations ignore case or trailing blanks, never both, and one of
// ours would shut the sqlite3 shell out, so codes are stored without them.
//
// The module binds its codes clipped and its dates and date-times in form, so on its own connection the
// triggers step aside and cost an insert next to nothing; another program pays for the checks.
#pragma once

#include <QStringList>

#include "platform/db/table.h"

namespace qarv::db {

// Their statements for a table; none when the table has nothing to keep.
QStringList formTriggers(const Table& table);

// An authorizer for sqlite3_set_authorizer() that makes those triggers step aside on a connection that writes
// in form: there they read the new row as NULL, which tells them that nothing needs doing.
int stepAsideForValuesInForm(void* unused, int action, const char* table, const char* column,
                             const char* database, const char* trigger);

}  // namespace qarv::db
