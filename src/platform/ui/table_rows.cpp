// The statements behind a browse: its filter, and a page of rows in an order that ends in the key.
#include "platform/ui/list.h"

namespace qarv::ui {

// headerSort may be null; when set it leads, and a column already taken is not repeated. A header
// sort on NAME, an order of NAME, CITY and a key of ID give NAME, CITY, ID.
std::vector<const db::Column*> TableRows::fullOrder() const {
    std::vector<const db::Column*> columns;
    const auto add = [&](const db::Column* column) {
        if (column && std::ranges::count(columns, column) == 0) columns.push_back(column);
    };
    add(headerSort);
    std::ranges::for_each(order, add);
    std::ranges::for_each(table_.key(), add);
    return columns;
}

db::RecordSelect TableRows::select() const {
    db::RecordSelect select{db_, table_};
    if (filter) select.addCondition(filter());
    return select;
}

db::RecordSelect TableRows::page(int64_t offset, int64_t rows) const {
    QStringList names;
    for (const db::Column* column : fullOrder())
        names += table_.name() + "." + column->name + (descending ? " DESC" : "");
    db::RecordSelect paged = select();
    paged.setOrder(names.join(", "));
    paged.setPage(offset, rows);
    return paged;
}

int64_t TableRows::offsetOf(const void* row) const {
    db::Sql before;
    db::Sql tied;
    for (const db::Column* column : fullOrder()) {
        const Value value = column->get(row);
        // A row comes earlier if it is ahead in one column and tied in those before it. For NAME,
        // ID ascending and a row of Ana, 7 this builds (NAME < ?) OR (NAME = ? AND ID < ?) with
        // Ana, Ana, 7. tied grows only after its use, so a term never ties its own column.
        before += db::Sql{before.empty() ? "(" : " OR ("} + tied +
                  db::Sql{column->name + (descending ? " > ?)" : " < ?)"), value};
        // In SQL nothing equals NULL, so a null value ties by IS NULL.
        tied += value.isNull() ? db::Sql{column->name + " IS NULL AND "}
                               : db::Sql{column->name + " = ? AND ", value};
    }
    db::RecordSelect earlier = select();
    earlier.addCondition(before);
    return earlier.count();
}

int64_t TableRows::offsetOf(const QString& text) const {
    const db::Column* leading = fullOrder().front();
    // Typed text is compared only with a text column; for another type the answer is 0, without a
    // query.
    if (leading->type != db::Type::Text) return 0;
    db::RecordSelect earlier = select();
    earlier.addCondition(db::Sql{leading->name + " < ?", text});
    return earlier.count();
}

}  // namespace qarv::ui
