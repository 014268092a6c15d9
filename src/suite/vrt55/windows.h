// The framework's own windows.
#pragma once

#include "shared/context.h"

namespace qarv::suite {

Date pickDate(Context& ctx, Date date);
// Leaves the choice in the shared variables; false, with them as they were, when cancelled.
bool askDestination(Context& ctx);
// The file written; empty when the user cancelled.
QString exportSheet(Desktop& desktop, const report::Sheet& sheet, const QStringList& options,
                    const QString& stem);
void editRights(Context& ctx, const QString& tag, const QStringList& controls);
void showHelp(Desktop& desktop, const QString& helpId, const QString& tag);

}  // namespace qarv::suite
