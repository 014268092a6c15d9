// What happens to a time entry's concepts when they are pasted, or when the entry is deleted or recoded.
#pragma once

#include "shared/context.h"

namespace qarv::schedules {

// Gives the target a copy of each row of the source whose day class and concept it does not have yet.
void pegaConceptos(Context& ctx, const QString& source, const QString& target);

void deleteConcepts(db::Transaction& tx, const QString& entry);
void moveConcepts(db::Transaction& tx, const QString& from, const QString& to);

// Refuses a code that is not a time entry's, so that no concept is left without one.
void requireEntry(db::Transaction& tx, const QString& entry);

}  // namespace qarv::schedules
