// The wordings of a failed statement that several procedures share. Throw them through rewordingErrors().
#pragma once

#include "shared/context.h"

namespace qarv::core {

// The message box that names the table.
Refusal tableErrorMessage(const db::Error& error);

// A stop with the error and the driver's message, or with the driver's message alone.
Stop errorStop(const db::Error& error);
Stop driverMessageStop(const db::Error& error);

// A stop with the error, what the message names (the table or the step, with its blanks: " PTH "), the
// driver's message and the statement, which also goes to the clipboard.
std::function<Stop(const db::Error&)> namedStop(QString what);
// A stop with the error, the statement and the driver's message; the statement also goes to the clipboard.
Stop statementErrorStop(const db::Error& error);

// Shows the failure of the thread's last statement, if it failed: in a message box, or else as a stop.
void oVerError(Context& ctx, bool asMessage);

}  // namespace qarv::core
