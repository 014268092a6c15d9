/*
 * Builds a SELECT from its parts and reads the rows into a record that the caller owns. The
 * setters only store; the connection is first asked when count(), any() or readEach() runs. These
 * share fromAndWhere(), so they see the same joins and conditions.
 */
#include "platform/db/select.h"

namespace qarv::db {

Sql keyCondition(const Table& table, const void* record) {
    Sql condition;
    for (const Column* column : table.key())
        condition += Sql{(condition.empty() ? "" : " AND ") + column->name + " = ?", column->get(record)};
    return condition;
}

RecordSelect::RecordSelect(Connection& db, const Table& table) : db_(db), table_(table) {
    for (const Column& column : table.columns()) columns_.push_back(&column);
}

// The parentheses keep an OR inside its own condition: "A = ? OR B = ?" and then "C = ?" give "
// WHERE (A = ? OR B = ?) AND (C = ?)".
void RecordSelect::addCondition(const Sql& condition) {
    if (!condition.empty()) conditions_ += Sql{conditions_.empty() ? " WHERE (" : " AND ("} + condition + ")";
}

// Values pair with the key columns from the left, so a shorter list matches every row that shares
// those first values.
void RecordSelect::addKeyCondition(const std::vector<Value>& key) {
    for (size_t i = 0; i < key.size(); ++i) addCondition(Sql{table_.key().at(i)->name + " = ?", key[i]});
}

Sql RecordSelect::fromAndWhere(const QString& hint) const {
    // Rows are locked in order to be written, and writes go to the table itself, never to a view.
    return Sql{" FROM " + (locking_ ? table_.name() : db_.source(table_)) + hint + joins_} + conditions_;
}

Sql RecordSelect::sql(const Dialect& dialect) const {
    QStringList names;
    for (const Column* column : columns_) {
        const QString name = table_.name() + "." + column->name;
        names += column->type == Type::Instant ? dialect.selectInstant(name) : name;
    }
    QStringList key;
    for (const Column* column : table_.key()) key += table_.name() + "." + column->name;

    const Sql source = fromAndWhere(locking_ ? dialect.rowLockHint() : "");
    // A page without an order falls back to the key, so that its rows are determined; an unpaged
    // select then gets no ORDER BY.
    Sql sql = page_ ? dialect.page(names, source, order_.isEmpty() ? key.join(", ") : order_, page_->first,
                                   page_->second)
                    : Sql{"SELECT " + names.join(", ")} + source +
                          Sql{order_.isEmpty() ? order_ : " ORDER BY " + order_};
    if (locking_) sql += Sql{dialect.rowLockClause()};
    return sql;
}

int64_t RecordSelect::count() const {
    return static_cast<int64_t>(db_.number(Sql{"SELECT COUNT(*)"} + fromAndWhere({})));
}

bool RecordSelect::any() const {
    return db_.any(anySql());
}

Sql RecordSelect::anySql() const {
    return Sql{"SELECT 1 WHERE EXISTS (SELECT 1"} + fromAndWhere({}) + ")";
}

bool RecordSelect::readFirst(void* record) const {
    // The copy takes the one-row page, so this select keeps its own.
    RecordSelect limited = *this;
    limited.setPage(0, 1);
    bool found = false;
    limited.readEach(record, [&] { found = true; });
    return found;
}

void RecordSelect::readEach(void* record, const std::function<void()>& visit) const {
    Query rows = db_.query(sql(db_.dialect()));
    while (rows.next()) {
        // Each row overwrites the last, so visit() must copy what it keeps.
        rows.read(columns_, record);
        visit();
    }
}

}  // namespace qarv::db
