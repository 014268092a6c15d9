// What a Connection needs of an engine. Every operation throws db::Error when it fails.
#pragma once

#include <memory>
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

class Driver {
public:
    virtual ~Driver() = default;

    virtual Engine engine() const = 0;
    virtual std::unique_ptr<Cursor> query(const QString& text, std::span<const Value> values) = 0;
    // Answers how many rows the statement touched.
    virtual int64_t execute(const QString& text, std::span<const Value> values) = 0;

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

}  // namespace qarv::db
