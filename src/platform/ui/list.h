// Lists of rows. They fetch as they scroll, and work out a cell only when it is shown.
#pragma once

#include <QColor>
#include <QTableView>

#include "platform/db/select.h"
#include "platform/desktop/request.h"
#include "platform/ui/fields.h"

namespace qarv::ui {

// How a cell is drawn. A colour that is not given is the list's own.
struct Look {
    QColor text, background, selectedText, selectedBackground;
    // A check mark or an empty box before the text.
    std::optional<bool> checked;
};

class List : public Control {
public:
    using RowPointer = std::shared_ptr<const void>;

    // Reads again and stays on the highlighted row, or near it when it is gone.
    void reload();
    // Reads again from the top.
    void reset();

    // Insert, Delete, and Enter or a double click press these buttons, and the popup menu lists them.
    // Enter prefers the button that selects to the one that changes.
    void setButton(Request request, Button& button);
    // When given, it decides whether the popup menu opens.
    std::function<bool()> hasPopup;

    // After another row has been highlighted, or the list was read again.
    void onSelection(std::function<void()> action) { onSelection_ = std::move(action); }

    void refresh() override;

protected:
    struct ColumnSpec {
        QString header;
        QString group;
        Picture picture;
        std::function<Value(const void*)> value;
        std::function<Look(const void*)> look;
        // What a click on the header sorts by; null for a cell that is worked out.
        const db::Column* sortColumn = nullptr;
    };

    List(Window& window, const QString& name);

    virtual std::vector<RowPointer> read(int64_t offset, int64_t rows) = 0;
    virtual int64_t count() = 0;
    virtual bool keeps(const void*) const { return true; }
    // Where a row is, or would be, among those that read() gives.
    virtual int64_t offsetOf(const void* row) = 0;
    virtual void sortBy(const db::Column*, bool /*descending*/) {}
    virtual void typed(const QString& /*character*/) {}

    const void* currentRow() const;
    void seek(int64_t offset);
    void dropHeaderSort();

    std::vector<ColumnSpec> columns_;
    QString group_;

private:
    class Model;
    class View;

    void setUpColumns();
    void headerClicked(int column);
    Button* buttonFor(Request request) const;
    bool pressKey(const QKeyEvent& event);
    void showPopup(QPoint place);
    void selectionChanged();

    View* view_;
    Model* model_;
    std::vector<std::pair<Request, Button*>> buttons_;
    std::function<void()> onSelection_;
    int sortedColumn_ = -1;
    bool descending_ = false;
    bool loaded_ = false;
    bool seeking_ = false;
};

template <class Record>
class ListOf : public List {
public:
    // A column whose cells are worked out from the row.
    ListOf& column(const QString& header, std::function<Value(const Record&)> value, const Picture& picture) {
        columns_.push_back({header, group_, picture,
                            [value](const void* row) { return value(*static_cast<const Record*>(row)); }});
        return *this;
    }

    // A column that shows a field, by default with the picture of its type.
    template <class Field, class Owner>
    requires(!std::is_function_v<Field>) ListOf& column(const QString& header, Field Owner::*field,
                                                        std::optional<Picture> picture = {}) {
        Record sample{};
        if constexpr (std::is_same_v<Field, Instant>)
            picture = picture.value_or("@d6.");
        else
            picture = picture.value_or(Binding{sample.*field}.picture);
        column(
            header, [field](const Record& row) { return Value{row.*field}; }, *picture);
        if constexpr (requires { Record::keys; })
            columns_.back().sortColumn =
                &db::tableOf<Record>().columnAt(db::offsetIn(&sample, &(sample.*field)));
        return *this;
    }

    // The columns that follow stand under this heading, until the next call.
    ListOf& group(const QString& heading = {}) {
        group_ = heading;
        return *this;
    }

    // Of the column just added.
    ListOf& look(std::function<Look(const Record&)> look) {
        columns_.back().look = [look](const void* row) { return look(*static_cast<const Record*>(row)); };
        return *this;
    }

    std::optional<Record> current() const {
        const void* row = currentRow();
        return row ? std::optional{*static_cast<const Record*>(row)} : std::nullopt;
    }

protected:
    using List::List;
};

// Rows that the window holds in memory. Call reload() after changing them.
template <class Record>
class MemoryList : public ListOf<Record> {
public:
    MemoryList(Window& window, const QString& name, const std::vector<Record>& rows)
        : ListOf<Record>(window, name), rows_(rows) {}

    std::optional<size_t> currentIndex() const {
        const void* row = this->currentRow();
        return row ? std::optional{static_cast<const Numbered*>(static_cast<const Record*>(row))->index}
                   : std::nullopt;
    }

private:
    struct Numbered : Record {
        size_t index;
    };

    std::vector<List::RowPointer> read(int64_t offset, int64_t rows) override {
        std::vector<List::RowPointer> page;
        for (int64_t i = offset; i < std::min(offset + rows, count()); ++i)
            page.push_back(std::shared_ptr<const Record>{
                std::make_shared<Numbered>(Numbered{rows_[i], static_cast<size_t>(i)})});
        return page;
    }
    int64_t count() override { return std::ssize(rows_); }
    int64_t offsetOf(const void*) override { return static_cast<int64_t>(currentIndex().value_or(0)); }

    const std::vector<Record>& rows_;
};

// The rows of a table that a browse lists, in the order it lists them.
class TableRows {
public:
    TableRows(db::Connection& db, const db::Table& table) : db_(db), table_(table) {}

    std::function<db::Sql()> filter;
    std::vector<const db::Column*> order;
    const db::Column* headerSort = nullptr;
    bool descending = false;

    db::RecordSelect select() const;
    db::RecordSelect page(int64_t offset, int64_t rows) const;
    int64_t offsetOf(const void* row) const;
    // Of the first row at or after a text, by the leading column of the order.
    int64_t offsetOf(const QString& text) const;

private:
    // Ends in the key, so that no two rows tie.
    std::vector<const db::Column*> fullOrder() const;

    db::Connection& db_;
    const db::Table& table_;
};

// A list over a table. A character typed in it moves to the first row at or after that character.
template <class Record>
class Browse : public ListOf<Record> {
public:
    Browse(Window& window, const QString& name, db::Connection& db)
        : ListOf<Record>(window, name), rows_(db, db::tableOf<Record>()) {}

    // Asked again at every read.
    Browse& where(std::function<db::Sql()> filter) {
        rows_.filter = std::move(filter);
        return *this;
    }

    // For what SQL cannot decide.
    Browse& keep(std::function<bool(const Record&)> test) {
        keep_ = std::move(test);
        return *this;
    }

    // The list's own order, by default that of the key. It replaces a sort chosen on the header.
    Browse& orderBy(const QString& columns) {
        rows_.order = db::tableOf<Record>().columns(columns);
        this->dropHeaderSort();
        return *this;
    }

    // Highlights a row, or the one that follows its place.
    void show(const Record& row) { this->seek(rows_.offsetOf(&row)); }
    // The same by the leading column of the list's own order.
    void locate(const QString& text) {
        this->dropHeaderSort();
        this->seek(rows_.offsetOf(text));
    }

private:
    std::vector<List::RowPointer> read(int64_t offset, int64_t rows) override {
        std::vector<List::RowPointer> page;
        Record row{};
        rows_.page(offset, rows).readEach(&row, [&] { page.push_back(std::make_shared<Record>(row)); });
        return page;
    }
    int64_t count() override { return rows_.select().count(); }
    bool keeps(const void* row) const override { return !keep_ || keep_(*static_cast<const Record*>(row)); }
    int64_t offsetOf(const void* row) override { return rows_.offsetOf(row); }
    void sortBy(const db::Column* column, bool descending) override {
        rows_.headerSort = column;
        rows_.descending = descending;
    }
    void typed(const QString& character) override { locate(character); }

    TableRows rows_;
    std::function<bool(const Record&)> keep_;
};

}  // namespace qarv::ui
