// One thread's connection to a database, and the transaction that every write belongs to.
//
// Every failure is thrown as db::Error, so a run is written as if nothing failed and whoever started it
// reports the error after the transaction has been undone.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>

#include "platform/db/driver.h"
#include "platform/db/sql.h"

namespace qarv::db {

class Connection;

// The rows of a statement. A NULL reads as empty or 0.
class Query {
public:
    bool next();
    bool isNull(int column) const { return cursor_->isNull(column); }
    QString text(int column) const { return cursor_->text(column); }
    double real(int column) const { return cursor_->real(column); }
    int32_t integer(int column) const { return toInt32(real(column)); }
    Date date(int column) const { return instant(column).date; }
    // Select the column through Dialect::selectInstant().
    Instant instant(int column) const { return cursor_->instant(column); }

    // Fills the given columns of a record from the row, in order.
    void read(std::span<const Column* const> columns, void* record) const;

private:
    friend class Connection;
    Query(Connection& connection, Sql sql) : connection_(&connection), sql_(std::move(sql)) {}

    Connection* connection_;
    Sql sql_;
    // Keeps a lost connection's driver until its last cursor is gone.
    std::shared_ptr<Driver> driver_;
    std::unique_ptr<Cursor> cursor_;
};

class Connection {
public:
    // `location` is a SQLite file, or "odbc:" and a connection string. Nothing is opened until the first
    // statement, and a connection that was lost is opened again by the next.
    explicit Connection(QString location, Access access = Access::Existing);
    Connection(const Connection&) = delete;

    const QString& location() const { return location_; }
    Dialect dialect();

    Query query(const Sql& sql);
    // Answers how many rows the statement touched.
    int64_t execute(const Sql& sql);
    // The first column of the first row; 0 when there is no row.
    double number(const Sql& sql);
    bool any(const Sql& sql) { return query(sql).next(); }
    bool hasTable(const QString& name) { return any(dialect().findTable(name)); }

    // From now on Select reads the table through a view of the same columns. False when the name is
    // not a plain identifier.
    bool readThrough(const Table& table, const QString& view);
    // What follows FROM for a table.
    QString source(const Table& table) const;

    bool inTransaction() const { return depth_ > 0; }
    // How many transactions this connection has committed, so that a caller can tell whether work it
    // started was saved.
    int64_t commits() const { return commits_; }
    // The failure of the last statement, when it failed.
    const std::optional<Error>& lastError() const { return lastError_; }
    // Dooms the transaction in hand for a reason found outside the database, which every later statement
    // of it then gives.
    void abandon(Error reason);

    // Called a few times a second while another user has the turn to write; false gives up.
    std::function<bool(std::chrono::milliseconds waited)> onWait;
    // Called when that wait is over, either way.
    std::function<void()> onWaitOver;
    // Called with the text of every statement, the commit included. It may throw in the statement's place.
    std::function<void(const QString& text)> onStatement;

private:
    friend class Query;
    friend class Transaction;

    // Rows added and not yet sent.
    struct Block {
        const Table* table;
        // Where the engine takes rows in bulk; otherwise they go as inserts of `capacity` rows.
        std::unique_ptr<BulkRows> bulk;
        int capacity = 0;
        QString fullInsert;
        // Where each row is inserted from its record as it comes.
        bool fromRecords = false;
        std::vector<Value> values;
        int rows = 0;
    };

    Driver& driver();
    void begin(bool wait);
    void commit();
    void rollback() noexcept;
    void add(const Table& table, const void* record);
    int32_t insert(const Table& table, const void* record);
    void send(Block& block);
    void flush();
    // `values` are the statement's, or what gives them, which is asked only when the statement fails.
    template <class Values = std::span<const Value>, class Action>
    auto attempt(const QString& text, const Values& values, Action action);
    [[noreturn]] void fail(Error error, const QString& text, std::span<const Value> values);

    QString location_;
    Access access_;
    std::shared_ptr<Driver> driver_;
    std::map<const Table*, QString> views_;
    std::vector<Block> blocks_;
    std::optional<Error> lastError_;
    int depth_ = 0;
    int64_t commits_ = 0;
    bool doomed_ = false;
};

// Takes the turn to write, and rolls back unless commit() was called and succeeded. Writers take turns
// on every engine, so what a run checks inside its transaction stays true until it ends.
//
// A transaction begun inside another joins it. Once a statement has failed, or an inner transaction
// has ended without commit(), nothing can be committed.
class Transaction {
public:
    enum class Turn { Wait, OnlyIfFree };

    explicit Transaction(Connection& connection, Turn turn = Turn::Wait);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    Connection& db() const { return connection_; }

    // Adds a row. On a server rows travel in blocks, always before any later statement, so a refused
    // row may be thrown by a later call or by commit().
    template <class Record>
    void add(const Record& record) {
        connection_.add(tableOf<Record>(), &record);
    }

    void add(const Table& table, const void* record) { connection_.add(table, record); }

    // Adds a row now and leaves its identity in the record. One round trip for each: not for bulk.
    template <class Record>
    void insert(Record& record) {
        insert(tableOf<Record>(), &record);
    }

    // Writes the columns that differ, if the row is still as it was read and its key is free.
    template <class Record>
    void update(const Record& asRead, const Record& changed) {
        update(tableOf<Record>(), &asRead, &changed);
    }

    // Deletes a row, if it is still as it was read.
    template <class Record>
    void remove(const Record& asRead) {
        remove(tableOf<Record>(), &asRead);
    }

    void commit();

private:
    void insert(const Table& table, void* record);
    void update(const Table& table, const void* asRead, const void* changed);
    void remove(const Table& table, const void* asRead);
    void requireUnchanged(const Table& table, const void* asRead);
    void requireFreeKey(const Table& table, const void* record);

    Connection& connection_;
    bool open_ = true;
};

// A value as its column stores it: a text cut to the width and, unless verbatim, clipped.
Value storedValue(const Column& column, const void* record);
// The same for a text column, as a part of the record's own text.
QStringView storedText(const Column& column, const void* record);

// A connection string, or any text that may hold one, with its passwords hidden.
QString maskPasswords(const QString& text);

}  // namespace qarv::db
