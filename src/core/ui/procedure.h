// The base of every window of the module: its rights, its hot keys, its lookups and its update buttons.
#pragma once

#include "core/rights.h"
#include "platform/ui/window.h"

namespace qarv {
using ui::Buttons, ui::Column, ui::Item, ui::Row, ui::Split;
}  // namespace qarv

namespace qarv::core {

struct ProcedureIdentity {
    QString tag;
    QString title;
    // The controls that rights can hide or disable, in the order the rights editor lists them.
    QStringList controls;
};

// A button of a list, by its control name. One without a name is left out.
struct ListButton {
    QString name;
    QString tip;
};

struct UpdateButtons {
    ListButton insert, change, remove;
};

class Procedure : public ui::Window {
public:
    Procedure(Context& context, ProcedureIdentity identity, Request request = Request::None);

    // Checks the user's right, and only then runs the window.
    Response run();

protected:
    bool allowed() { return rights_.check(); }
    Request request() const { return request_; }
    bool viewing() const { return request_ == Request::View; }
    const ProcedureRights& rights() const { return rights_; }

    // What a lookup or a form is opened with: to view for a user without right flags, and not at all from
    // a window that is itself only viewing.
    std::optional<Request> nested(Request request) const;

    // `find` fetches the row of the code in hand, `select` opens the selector with a request, and `take`
    // copies the row that either gave into the window's variables.
    template <class Find, class Choose, class Take>
    ui::Lookup lookup(Find find, Choose select, Take take) {
        const auto took = [take](const auto& row) { return row && (take(*row), true); };
        return {[=] { return took(find()); },
                [=, this] {
                    const auto opened = nested(Request::Select);
                    return opened && took(select(*opened));
                }};
    }

    // For a table whose key is one code.
    template <class Record, class Field, class Library>
    ui::Lookup lookup(QString& code, Field Record::*key, Library& library,
                      std::optional<Record> (Library::*select)(Request, const QString&)) {
        return lookup([&code, this] { return db::fetch<Record>(ctx.db, code); },
                      [&code, &library, select](Request opened) { return (library.*select)(opened, code); },
                      [&code, key](const Record& row) { code = row.*key; });
    }

    ui::Lookup employees(QString& code) { return lookup(code, &Emp::empleado, ctx.dvco2, &Dvco2::slcEmp); }
    ui::Lookup concepts(QString& code) { return lookup(code, &Cpt::concepto, ctx.dvco2, &Dvco2::slcCpt); }
    ui::Lookup schedules(QString& code) { return lookup(code, &Hor::horario, ctx.dvc03, &Dvc03::brwHor); }
    ui::Lookup batches(QString& code) { return lookup(code, &Env::envio, ctx.dvnom, &Dvnom::slcEnv); }
    // The payroll that the type and class on screen name; a blank class names one only when the type has a
    // single class. Whatever names none opens the selector with what was typed, so nothing is ever taken
    // that the user did not name or choose.
    std::optional<Nom> namedPayroll(const QString& type, const QString& payrollClass) const;
    ui::Lookup payrolls(QString& type, QString& payrollClass);
    // The same for the period: only the whole key names one.
    ui::Lookup periods(const std::function<PeriodKey()>& inHand, std::function<void(const Cpr&)> take);
    // The date picker, for the button beside a date.
    ui::Lookup calendar(Date& date);

    // The description of the row that has a key, for a display; blank when there is none.
    template <class Record, class... Values>
    QString describe(const Values&... key) const {
        return db::fetch<Record>(ctx.db, key...).value_or(Record{}).descripcion;
    }
    // The payroll's type and class with the payroll lookup's button and the payroll's name; and the period's
    // year, month and number with the period lookup's button and the period's name.
    ui::Row payrollRow(ui::Entry& type, ui::Entry& payrollClass, const std::function<PeriodKey()>& inHand);
    ui::Row periodRow(ui::Entry& year, ui::Entry& month, ui::Entry& period,
                      const std::function<PeriodKey()>& inHand);
    // An employee's name, which is also left in GLO:NOMBRE.
    QString employeeName(const QString& code) const;

    ui::Button& help(const QString& name, const QString& text = "Ayuda");

    // The buttons that open a list's form, as far as the user's flags allow. The form gets the highlighted
    // row, or an empty one to insert, and leaves in it what it saved.
    template <class Record>
    ui::Item updateButtons(ui::Browse<Record>& rows, const UpdateButtons& buttons,
                           std::type_identity_t<std::function<Response(Request, Record&)>> form) {
        return listButtons(rows, buttons, [&rows, form](Request asked, Request opened) {
            std::optional<Record> row = asked == Request::Insert ? Record{} : rows.current();
            if (!row) return;
            if (form(opened, *row) == Response::Completed && opened != Request::Delete)
                rows.show(*row);
            else
                rows.reload();
        });
    }
    // The same buttons, for a list whose form works on another table.
    ui::Item listButtons(ui::List& rows, const UpdateButtons& buttons,
                         const std::function<void(Request asked, Request opened)>& update);

    // Closes the window with the highlighted row. It shows only in a window opened to select.
    template <class Record>
    ui::Button& selectButton(ui::ListOf<Record>& rows, const QString& name, const QString& text,
                             std::optional<Record>& chosen) {
        ui::Button& select = button(name, text, [&rows, &chosen, this] {
            if ((chosen = rows.current())) close(Response::Completed);
        });
        if (request_ != Request::Select) select.restrict(ControlState::Hidden);
        rows.setButton(Request::Select, select);
        return select;
    }

    void secure() override;

    Context& ctx;

private:
    ProcedureIdentity identity_;
    Request request_;
    ProcedureRights rights_;
    std::vector<ui::Button*> updateButtons_;
};

}  // namespace qarv::core
