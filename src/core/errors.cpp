/*
 * Words database errors for the user, either as a Refusal with title and icon or as a Stop, some
 * of which also carry the failed statement. The functions that take just an error can be handed to
 * rewordingErrors.
 */
#include "core/errors.h"

namespace qarv::core {

Refusal tableErrorMessage(const db::Error& error) {
    return Refusal{"Se Presentó un error ( " + error.summary() + " )| Al procesar la Tabla " + error.table,
                   "Error", Icon::Stop};
}

Stop errorStop(const db::Error& error) {
    return Stop{error.summary()};
}

Stop driverMessageStop(const db::Error& error) {
    return Stop{error.driverMessage};
}

std::function<Stop(const db::Error&)> namedStop(QString what) {
    // The closure owns its copy of the text, so it may outlive the caller's string.
    return [what = std::move(what)](const db::Error& error) {
        return Stop{error.text() + what + error.driverMessage + " " + error.statement, error.statement};
    };
}

Stop statementErrorStop(const db::Error& error) {
    return Stop{error.text() + " " + error.statement + " " + error.driverMessage, error.statement};
}

void oVerError(Context& ctx, bool asMessage) {
    const auto error = ctx.db.lastError();
    // Without a recorded error nothing is shown.
    if (!error) return;
    if (asMessage)
        ctx.desktop.show(tableErrorMessage(*error).message);
    else
        ctx.desktop.stop(errorStop(*error).text);
}

}  // namespace qarv::core
