// Reading records.
//
//     Select<Ptud>{db}.where("EMPLEADO = ?", code).orderBy("HORA_ENTRADA, CNSPTUD").all();
//     fetch<Emp>(db, code);
#pragma once

#include "platform/db/connection.h"

namespace qarv::db {

// "A = ? AND B = ?" over the key columns of a record.
Sql keyCondition(const Table& table, const void* record);

// A select over a table whose record type is known only at run time.
class RecordSelect {
public:
    RecordSelect(Connection& db, const Table& table);

    void addCondition(const Sql& condition);
    void addKeyCondition(const std::vector<Value>& key);
    void addJoin(const QString& join) { joins_ += " " + join; }
    void setOrder(const QString& order) { order_ = order; }
    void setColumns(const QString& names) { columns_ = table_.columns(names); }
    void setPage(int64_t offset, int64_t rows) { page_ = {offset, rows}; }
    void lockRows() { locking_ = true; }

    Sql sql(const Dialect& dialect) const;
    int64_t count() const;
    bool any() const;
    // The statement that any() sends.
    Sql anySql() const;
    bool readFirst(void* record) const;
    // Reads each row into the same record and calls back.
    void readEach(void* record, const std::function<void()>& visit) const;

private:
    Sql fromAndWhere(const QString& hint) const;

    Connection& db_;
    const Table& table_;
    std::vector<const Column*> columns_;
    QString joins_;
    Sql conditions_;
    QString order_;
    std::optional<std::pair<int64_t, int64_t>> page_;
    bool locking_ = false;
};

template <class Record>
class Select : public RecordSelect {
public:
    explicit Select(Connection& db) : RecordSelect(db, tableOf<Record>()) {}

    // Conditions add up; an empty one adds nothing.
    template <class... Values>
    Select& where(const char* condition, const Values&... values) {
        return where(Sql{condition, values...});
    }
    Select& where(const Sql& condition) { return addCondition(condition), *this; }
    // "JOIN EMP ON EMP.EMPLEADO = PTH.EMPLEADO"; the rows are still those of this table.
    Select& join(const QString& join) { return addJoin(join), *this; }
    Select& orderBy(const QString& order) { return setOrder(order), *this; }
    // Reads only these columns, which is much quicker on a wide table; the others stay empty.
    Select& only(const QString& columns) { return setColumns(columns), *this; }

    // The first in the order given, or in the order of the key.
    std::optional<Record> first() const {
        Record record{};
        return readFirst(&record) ? std::optional{std::move(record)} : std::nullopt;
    }

    template <class Visit>
    void each(Visit visit) const {
        Record record{};
        readEach(&record, [&] { visit(std::as_const(record)); });
    }

    std::vector<Record> all() const {
        std::vector<Record> records;
        each([&](const Record& record) { records.push_back(record); });
        return records;
    }

    // The rows by one of their codes; of two with the same code, the first.
    template <class Member>
    CodeMap<Record> by(Member code) const {
        CodeMap<Record> records;
        each([&](const Record& record) { records.try_emplace(record.*code, record); });
        return records;
    }
};

// The row with this key. With only the first values of the key, the first row that has them.
template <class Record, class... Values>
std::optional<Record> fetch(Connection& db, const Values&... key) {
    Select<Record> select{db};
    select.addKeyCondition({Value{key}...});
    return select.first();
}

// The stored row that has a record's key.
template <class Record>
std::optional<Record> reread(Connection& db, const Record& record) {
    return Select<Record>{db}.where(keyCondition(tableOf<Record>(), &record)).first();
}

}  // namespace qarv::db
