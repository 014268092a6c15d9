// The one searchable list behind every selector. It chooses; it does not edit.
#pragma once

#include "core/ui/procedure.h"

namespace qarv::suite {

template <class Record>
struct SelectorSpec {
    QString title;
    // Adds the list's columns.
    std::function<void(ui::ListOf<Record>&)> columns;
    // The columns that the search looks in.
    QStringList searched;
    db::Sql filter;
    // When empty, that of the key.
    QString order;
    int width = 560;
};

// Every word must be in one of the columns.
db::Sql searchCondition(const db::Dialect& dialect, const QStringList& columns, const QString& words);

// The search entry, which narrows the list as the user types and passes the arrows and Enter on to it.
void connectSearch(ui::Entry& search, ui::List& rows, std::function<void(const QString&)> narrow);

template <class Record>
class Selector : public ui::Window {
public:
    Selector(Context& ctx, Request request, const SelectorSpec<Record>& spec, const Record& near)
        : Window(ctx.desktop, spec.title), ctx_(ctx), request_(request), spec_(spec), near_(near) {}

    std::optional<Record> choose() {
        run();
        return chosen_;
    }

private:
    Item layout() override {
        setSize(spec_.width, 460);
        rows_ = &browse<Record>("?List", ctx_.db);
        spec_.columns(*rows_);
        rows_->orderBy(spec_.order).where([this] {
            const db::Sql found = searchCondition(ctx_.db.dialect(), spec_.searched, words_);
            return spec_.filter + (spec_.filter.empty() || found.empty() ? "" : " AND ") + found;
        });
        auto& search = entry("?Search", "&Buscar:", words_).wide();
        connectSearch(search, *rows_, [this](const QString& typed) {
            words_ = typed;
            act([this] { rows_->reset(); });
        });
        auto& select = button("?Select", "&Seleccionar", [this] {
            if ((chosen_ = rows_->current())) close(Response::Completed);
        });
        if (request_ != Request::Select) select.restrict(ControlState::Hidden);
        rows_->setButton(Request::Select, select);
        return Column{search, *rows_, Buttons{select, cancel("?Cancel", "&Cancelar")}};
    }

    void arrange() override { rows_->show(near_); }

    Context& ctx_;
    Request request_;
    const SelectorSpec<Record>& spec_;
    const Record& near_;
    ui::Browse<Record>* rows_ = nullptr;
    QString words_;
    std::optional<Record> chosen_;
};

template <class Record>
std::optional<Record> select(Context& ctx, Request request, const SelectorSpec<Record>& spec,
                             const Record& near) {
    return Selector<Record>{ctx, request, spec, near}.choose();
}

// For a table of codes and their descriptions.
template <class Record, class Code, class Owner>
std::optional<Record> selectCode(Context& ctx, Request request, const QString& title, Code Owner::*code,
                                 Record near, const db::Sql& filter = {}) {
    const QString column = db::tableOf<Record>().columnAt(db::offsetIn(&near, &(near.*code))).name;
    const auto columns = [code](ui::ListOf<Record>& list) {
        list.column("Código", code).column("Descripción", &Record::descripcion);
    };
    return select<Record>(ctx, request, {title, columns, {column, "DESCRIPCION"}, filter}, near);
}

}  // namespace qarv::suite
