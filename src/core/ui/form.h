// The base of every window that inserts, changes, shows or deletes one row.
#pragma once

#include "core/ui/procedure.h"

namespace qarv::core {

// The part of a form that does not depend on its record.
class FormBase : public Procedure {
public:
    // Opened without a request to write, a form only shows its row.
    FormBase(Context& context, ProcedureIdentity identity, Request request)
        : Procedure(context, std::move(identity),
                    request == Request::None || request == Request::Select ? Request::View : request) {}

    Response run();

protected:
    // Gives a new row its first values.
    virtual void prime() {}
    virtual QString deleteQuestion() const { return "¿Desea borrar el registro seleccionado?"; }

    // Accepts every field and saves. In a form that is only viewing, it just closes.
    ui::Button& ok(const QString& name, const QString& text);
    // The key that puts back, in the field in hand, what this form last saved there.
    void keepHistory(const QKeySequence& key);
    // "View Record", or one of the two texts, in the status bar.
    void showAction(const QString& inserting, const QString& changing);

    void secure() override;

private:
    // Writes the row in a transaction of its own.
    virtual void save() = 0;
    Outcome remove();
};

// The row is written only if it is still as it was read. When it is not, or the write fails, the form
// says so and stays open with what was typed.
template <class Record>
class Form : public FormBase {
public:
    // `target` takes the row as it was saved, and is left alone otherwise.
    Form(Context& context, ProcedureIdentity identity, Request request, Record& target)
        : FormBase(context, std::move(identity), request), row(target), asRead(target), target_(target) {}

protected:
    // A form overrides this to write more in the same transaction, or to complete the row first.
    virtual void write(db::Transaction& tx, Record& saved) {
        if (request() == Request::Insert) tx.insert(saved);
        if (request() == Request::Change) tx.update(asRead, saved);
        if (request() == Request::Delete) tx.remove(asRead);
    }

    Record row;
    const Record asRead;

private:
    void save() override {
        Record saved = row;
        db::Transaction tx{ctx.db};
        write(tx, saved);
        tx.commit();
        target_ = saved;
    }

    Record& target_;
};

}  // namespace qarv::core
