// What a Connection needs of an engine. Every operation throws db::Error when it fails.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/db/dialect.h"
#include "platform/db/error.h"

namespace qarv::db {

// The rows of a query. A NULL reads as empty or 0, and a text comes without trailing blanks.
class Cursor {
public:
    virtual ~Cursor() = default;

    virtual bool next() = 0;
    virtual bool isNull(int column) const = 0;
    virtual QString text(int column) const = 0;
    virtual double real(int column) const = 0;
    virtual Instant instant(int column) const = 0;
};

// Rows of one table that the engine takes in bulk. They wait until sent, and all of them are sent before
// the next statement.
class BulkRows {
public:
    virtual ~BulkRows() = default;

    // What the rows go as, for the trace and the messages.
    virtual const QString& statement() const = 0;
    // The values of every column but the identity, in the table's order.
    virtual void add(std::span<const Value> row) = 0;
    // Whether as many rows wait as should travel together.
    virtual bool full() const = 0;
    // Sends the rows that wait, and forgets them even when they were refused.
    virtual void send() = 0;
};

class Driver {
public:
    virtual ~Driver() = default;

    virtual Engine engine() const = 0;
    virtual std::unique_ptr<Cursor> query(const QString& text, std::span<const Value> values) = 0;
    // Answers how many rows the statement touched.
    virtual int64_t execute(const QString& text, std::span<const Value> values) = 0;
    // Null when the engine takes bulk rows only as inserts of many rows.
    virtual std::unique_ptr<BulkRows> bulkRows(const Table&) { return nullptr; }
    // How many rows one insert carries. A server pays for each round trip; SQLite does not.
    virtual int rowsPerInsert(const Table& table) const = 0;
    // Whether the engine takes an insert of one row bound straight from its record, without its values.
    virtual bool insertsRecords() const { return false; }
    // Runs `text`, an insert of one row, with the stored values of every column of `record` but the
    // identity; only where insertsRecords().
    virtual void insertRecord(const QString& text, const Table& table, const void* record);

    // Begins a transaction with the turn to write; false, at once, when another connection has the turn.
    virtual bool tryBegin() = 0;
    virtual void commit() = 0;
    virtual void rollback() noexcept = 0;
    // Asked after a failure: whether the connection is worth keeping.
    virtual bool alive() noexcept = 0;
};

enum class Access { Existing, Create, ReadOnly };

// The most that a SQLite connection keeps of its file's pages, in kilobytes; SQLite also sorts in this much
// memory before it goes on in temporary files. It is bounded so that a run takes the same memory however
// large the company: a run's indexes take their keys mostly in order, so the pages it writes into stay few.
inline constexpr int sqliteCacheKilobytes = 16000;

std::unique_ptr<Driver> openSqlite(const QString& file, Access access);
std::unique_ptr<Driver> openOdbc(const QString& connectionString);

// A PostgreSQL server as its own client library reaches it.
struct ServerAddress {
    // The client library's names and values, such as host and dbname.
    std::vector<std::pair<QString, QString>> settings;
    // Statements to run once connected.
    QString onConnect;
};

// What an ODBC connection string that names PostgreSQL's driver says of the server; nullopt for any other
// string, which ODBC opens.
std::optional<ServerAddress> postgresAddress(const QString& connectionString);
std::unique_ptr<Driver> openPostgres(const ServerAddress& address);

}  // namespace qarv::db
