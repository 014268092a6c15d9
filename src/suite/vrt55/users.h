// Who the user is, and what the user may open.
#pragma once

#include "shared/context.h"

namespace qarv::suite {

// The operating-system account of this process. No environment variable changes it.
QString accountName();

// The first rule that exists: the user's for the procedure, the user's for all, then the same for the
// user's group. An account that is not registered has no right.
Spr rightTo(db::Connection& db, const QString& user, const QString& tag);

// Creates the groups ADM (everything), OPER (all but the rights editor) and CONS (only to view), and
// registers a user in the first.
void registerFirstUser(db::Transaction& tx, const QString& user);

// Refuses a database that does not hold our tables.
void requireOurDatabase(db::Connection& db);

// Fills in the shared variables that say who works, for which company, on which database. Those that the
// host has given stay as they are.
void signIn(Context& ctx, const QString& user);

}  // namespace qarv::suite
