/*
 * Runs a window over one row, or for a deletion only a question, and turns the ending into
 * Completed or Cancelled. The derived form supplies save(), which both the deletion and the OK
 * button call, and a database error in it is reworded as a refusal. The values saved are kept by
 * procedure tag and field name, for the key that puts them back.
 */
#include "core/ui/form.h"

namespace qarv::core {
namespace {

Refusal notSaved(const db::Error& error) {
    return Refusal{"No se pudo grabar el cambio.|" + error.summary(), "Error", Icon::Stop};
}

}  // namespace

Response FormBase::run() {
    const Outcome outcome = attempt(ctx.desktop, [&] {
        if (!allowed()) return Outcome::Declined;
        if (request() == Request::Delete) return remove();
        // Before the window runs, so that its fields start from the first values.
        if (request() == Request::Insert) prime();
        return Window::run() == Response::Completed ? Outcome::Done : Outcome::Declined;
    });
    return outcome == Outcome::Done ? Response::Completed : Response::Cancelled;
}

Outcome FormBase::remove() {
    if (!ctx.desktop.ask({deleteQuestion(), "Confirme", Icon::Question, "&Sí", "&No"}))
        return Outcome::Declined;
    rewordingErrors([&] { save(); }, notSaved);
    return Outcome::Done;
}

void FormBase::secure() {
    Procedure::secure();
    if (viewing())
        for (ui::Control* each : order()) each->setReadOnly();
}

ui::Button& FormBase::ok(const QString& name, const QString& text) {
    const auto saveAndClose = [this] {
        if (viewing()) return close();
        storeTyped();
        if (!acceptAll()) return;
        rewordingErrors([&] { save(); }, notSaved);
        // Reached only when save() did not throw, so the history holds saved values alone; a
        // refused save skips the close() below as well.
        for (const ui::Control* each : order())
            if (const auto* field = dynamic_cast<const ui::Field*>(each))
                ctx.formHistory[rights().tag()][field->name()] = field->value();
        close(Response::Completed);
    };
    // Immediate, because acceptAll() takes the field in hand along with the others.
    return add<ui::Button>(name, text, saveAndClose, ui::Button::Kind::Immediate);
}

void FormBase::keepHistory(const QKeySequence& key) {
    onKey(key, [this] {
        // Null when the focus is on something other than a field, and the key then does nothing.
        auto* field = dynamic_cast<ui::Field*>(focused());
        const Value* last = field ? findIn(ctx.formHistory[rights().tag()], field->name()) : nullptr;
        if (last && !viewing()) field->enter(*last);
    });
}

void FormBase::showAction(const QString& inserting, const QString& changing) {
    setSecondStatus(viewing() ? "View Record" : request() == Request::Insert ? inserting : changing);
}

}  // namespace qarv::core
