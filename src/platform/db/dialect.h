// The little SQL that differs between the engines. Everything else is written once, for all three.
#pragma once

#include <QStringList>

#include "platform/db/sql.h"
#include "platform/db/table.h"

namespace qarv::db {

enum class Engine { SQLite, PostgreSQL, SqlServer };

class Dialect {
public:
    explicit Dialect(Engine engine) : engine_(engine) {}

    Engine engine() const { return engine_; }
    QString name() const;
    QString concatenation() const { return engine_ == Engine::SqlServer ? "+" : "||"; }

    // What a database needs once, before its first table.
    QStringList prepareSchema() const;
    QStringList createTable(const Table& table) const;
    // Gives a row when a table or a view of that name exists.
    Sql findTable(const QString& name) const;

    // An insert of `rows` rows with every column but the identity.
    QString insert(const Table& table, int rows) const;
    // The insert of one row, as a query that answers its identity.
    QString insertReturningIdentity(const Table& table) const;

    // A select of some rows from an offset on. `source` is its FROM and its WHERE.
    Sql page(QStringList columns, const Sql& source, const QString& order, int64_t offset,
             int64_t rows) const;
    // Whether a text column holds a text, in any case.
    Sql contains(const QString& column, const QString& text) const;
    // A date-time as it is selected: as text, so that no driver takes it for a local time.
    QString selectInstant(const QString& expression) const;
    // The time of day of a date-time, to compare with a literal such as '21:00:00'.
    QString timeOfDay(const QString& expression) const;
    // Follows a table that is read without waiting for its writers.
    QString noLockHint() const { return engine_ == Engine::SqlServer ? " WITH (NOLOCK)" : ""; }
    // Follow the table and the statement of a select that keeps its rows from other writers.
    QString rowLockHint() const { return engine_ == Engine::SqlServer ? " WITH (UPDLOCK)" : ""; }
    QString rowLockClause() const { return engine_ == Engine::PostgreSQL ? " FOR UPDATE" : ""; }
    // On a server: answers 1 when the transaction got the turn to write, 0 when another has it.
    QString tryTurn() const;

private:
    QString columnType(const Column& column) const;
    QString identityType() const;

    Engine engine_;
};

}  // namespace qarv::db
