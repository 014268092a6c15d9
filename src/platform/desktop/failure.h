// How a run ends early. It throws; its transaction is undone on the way out; then attempt() tells the user.
#pragma once

#include <exception>

#include "platform/db/error.h"
#include "platform/desktop/desktop.h"

namespace qarv {

enum class Outcome {
    Done,
    // The user said no, or cancelled.
    Declined,
    // The user has been told why.
    Failed,
};

// Ends the run with a message box.
struct Refusal : std::exception {
    explicit Refusal(QString text, QString caption = {}, Icon icon = Icon::None)
        : message{std::move(text), std::move(caption), icon} {}
    Message message;
};

// Ends the run with a stop, leaving a text on the clipboard when one is given.
struct Stop : std::exception {
    explicit Stop(QString text, QString clipboard = {})
        : text(std::move(text)), clipboard(std::move(clipboard)) {}
    QString text;
    QString clipboard;
};

struct Cancelled : std::exception {};

// Tells the user of the exception being handled. A db::Error that nobody has reworded is a stop with the
// error, the driver's message and the statement, which also goes to the clipboard.
Outcome reportCurrentFailure(Desktop& desktop) noexcept;

// Runs an action, which may answer an Outcome, and lets no exception out.
template <class Action>
Outcome attempt(Desktop& desktop, Action&& action) noexcept {
    try {
        if constexpr (std::is_same_v<decltype(action()), Outcome>) return action();
        action();
        return Outcome::Done;
    } catch (...) {
        return reportCurrentFailure(desktop);
    }
}

// Runs an action and throws what `reword` makes of its failed statement. An error without a statement
// (a database that is locked or out of reach) keeps its own plain words.
template <class Action, class Reword>
decltype(auto) rewordingErrors(Action&& action, Reword reword) {
    try {
        return action();
    } catch (const db::Error& error) {
        if (error.statement.isEmpty()) throw;
        throw reword(error);
    }
}

}  // namespace qarv
