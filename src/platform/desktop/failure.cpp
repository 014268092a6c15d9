/*
 * Shows the exception being handled on the desktop and reduces it to an Outcome. It must be called
 * while a catch block is active: with no current exception, the bare throw ends the process.
 */
#include "platform/desktop/failure.h"

namespace qarv {
namespace {

Outcome explain(Desktop& desktop) {
    const auto stop = [&](const QString& text, const QString& clipboard) {
        if (!clipboard.isEmpty()) desktop.setClipboard(clipboard);
        desktop.stop(text);
    };
    try {
        throw;
    } catch (const Cancelled&) {
        return Outcome::Declined;
    } catch (const Refusal& refusal) {
        desktop.show(refusal.message);
    } catch (const Stop& halt) {
        stop(halt.text, halt.clipboard);
    } catch (const db::Error& error) {
        if (error.statement.isEmpty())
            desktop.message(error.summary().trimmed(), "Error", Icon::Stop);
        else
            stop(error.summary() + " " + error.statement, error.statement);
    } catch (const std::exception& error) {
        stop("Error interno: " + QString::fromUtf8(error.what()), {});
    }
    return Outcome::Failed;
}

}  // namespace

Outcome reportCurrentFailure(Desktop& desktop) noexcept {
    try {
        return explain(desktop);
    } catch (...) {
        // Reached when the desktop itself throws, or when explain has no clause for the exception,
        // which then goes unshown.
        return Outcome::Failed;
    }
}

}  // namespace qarv
