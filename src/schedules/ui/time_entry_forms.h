// The form of a time entry, and that of one of its concepts.
#pragma once

#include "shared/context.h"

namespace qarv::schedules {

// Deleting an entry deletes its concepts, and changing its code carries them along.
Response frmPhor(Context& ctx, Request request, Phor& row);
// A new row comes with its entry's code already in it.
Response frmPhcp(Context& ctx, Request request, Phcp& row);

// "Horas" for "H", and so on; empty for an identifier that has no name.
QString identifierName(const QString& identifier);

}  // namespace qarv::schedules
