/*
 * Replays a job's reads and writes through SQLite's C interface and returns the seconds they take.
 * The writes are not recorded anywhere: they are derived by comparing the database before the job
 * with the one after it, table by table, and are applied to the first. Rows present in both go
 * through updateChanged, and rows above the old highest rowid go through insertGained. Both
 * functions time their own writes and leave out the comparison, while floorSeconds times the reads
 * and the commit.
 */
#include <sqlite3.h>

#include <QElapsedTimer>

#include <cstring>
#include <map>

#include "job.h"

namespace qarv::bench {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Opens an existing file, as the flags do not include creation. The caller has to keep the
// connection alive longer than its statements, because sqlite3_close refuses to close one that
// still has unfinalized statements.
Database open(const QString& file) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(qUtf8Printable(file), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The same cache as the product's own connections and, like them, no triggers: the values are in form.
    const QByteArray cache = "PRAGMA cache_size = -" + QByteArray::number(db::sqliteCacheKilobytes);
    sqlite3_exec(handle, cache.constData(), nullptr, nullptr, nullptr);
    // This holds for the connection only; the triggers stay in the file's schema.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    return {handle, sqlite3_close};
}

Statement prepare(const Database& db, const QString& text) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.get(), qUtf8Printable(text), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error{sqlite3_errmsg(db.get())};
    return {statement, sqlite3_finalize};
}

// True means that a row is ready and false that the statement has finished. Any other result is
// thrown with the connection's message, so callers can use it directly as a loop condition.
bool step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error{sqlite3_errmsg(sqlite3_db_handle(statement.get()))};
    return result == SQLITE_ROW;
}

// Takes every value out of every row, as a program that uses the rows would. Whatever is not text
// is read as a double, nulls included, which come out as 0.
void readAll(const Database& db, const QString& text) {
    const Statement rows = prepare(db, text);
    while (step(rows))
        for (int column = 0; column < sqlite3_column_count(rows.get()); ++column)
            if (sqlite3_column_type(rows.get(), column) == SQLITE_TEXT)
                sqlite3_column_text(rows.get(), column);
            else
                sqlite3_column_double(rows.get(), column);
}

// Only binding and inserting count, not fetching the rows from the other database.
int64_t insertGained(const Database& before, const Database& after, const db::Table& table) {
    // Rows of the later database above this rowid count as gained. With a highest rowid of 500,
    // rows 501 to 620 are 120 inserts; an empty table gives 0, so all its rows with positive
    // rowids are gained.
    const Statement highest = prepare(before, "SELECT COALESCE(MAX(rowid), 0) FROM " + table.name());
    step(highest);
    // The identity column is left out, and the order is that of the table, because the insert's
    // parameters are bound by position.
    QStringList columns;
    for (const db::Column& column : table.columns())
        if (&column != table.identity()) columns += column.name;
    const Statement gained = prepare(after, QString{"SELECT %1 FROM %2 WHERE rowid > %3"}
                                                .arg(columns.join(u','), table.name())
                                                .arg(sqlite3_column_int64(highest.get(), 0)));
    const Statement insert = prepare(before, db::Dialect{db::Engine::SQLite}.insert(table, 1));

    int64_t nanoseconds = 0;
    QElapsedTimer timer;
    while (step(gained)) {
        // Started only once the row has been fetched, so that reading from the other database
        // stays out of the sum.
        timer.start();
        for (int column = 0; column < columns.size(); ++column)
            sqlite3_bind_value(insert.get(), column + 1, sqlite3_column_value(gained.get(), column));
        step(insert);
        // A statement must be reset before it can be bound and run again.
        sqlite3_reset(insert.get());
        nanoseconds += timer.nsecsElapsed();
    }
    return nanoseconds;
}

// The storage types are compared first, so integer 1 and real 1.0 count as different. Two nulls
// are the same here, unlike in SQL's own comparison.
bool sameValue(sqlite3_value* one, sqlite3_value* other) {
    const int type = sqlite3_value_type(one);
    if (type != sqlite3_value_type(other)) return false;
    switch (type) {
        case SQLITE_NULL: return true;
        case SQLITE_INTEGER: return sqlite3_value_int64(one) == sqlite3_value_int64(other);
        case SQLITE_FLOAT: return sqlite3_value_double(one) == sqlite3_value_double(other);
        default: break;
    }
    // Text and blobs are compared byte by byte, and only when the lengths agree, so memcmp never
    // reads past the shorter one.
    const int bytes = sqlite3_value_bytes(one);
    return bytes == sqlite3_value_bytes(other) &&
           std::memcmp(sqlite3_value_blob(one), sqlite3_value_blob(other), bytes) == 0;
}

// Only binding and updating count: each row that both databases hold and that differs gets the columns that
// differ, by its rowid, through one prepared statement for each set of columns.
int64_t updateChanged(const Database& before, const Database& after, const db::Table& table) {
    QStringList columns;
    for (const db::Column& column : table.columns()) columns += column.name;
    // Both sides must come in rowid order, because the loop below walks them side by side and
    // never goes back.
    const QString rows = "SELECT rowid, " + columns.join(u',') + " FROM " + table.name() + " ORDER BY rowid";
    const Statement old = prepare(before, rows);
    const Statement now = prepare(after, rows);
    // Keyed by the positions of the changed columns, so rows that changed in the same columns
    // share a statement.
    std::map<std::vector<int>, Statement> updates;
    int64_t nanoseconds = 0;
    QElapsedTimer timer;
    bool more = step(now);
    while (more && step(old)) {
        const int64_t rowid = sqlite3_column_int64(old.get(), 0);
        while (more && sqlite3_column_int64(now.get(), 0) < rowid) more = step(now);
        // The old row has no counterpart, so the next old row is tried against the same new one.
        // With old rowids 1, 2, 4 and new ones 1, 4, 5, row 2 is passed over, 1 and 4 are
        // compared, and 5 is left to insertGained.
        if (!more || sqlite3_column_int64(now.get(), 0) != rowid) continue;
        std::vector<int> changed;
        for (int column = 1; column <= columns.size(); ++column)
            if (!sameValue(sqlite3_column_value(old.get(), column), sqlite3_column_value(now.get(), column)))
                changed.push_back(column);
        if (!changed.empty()) {
            auto update = updates.find(changed);
            if (update == updates.end()) {
                QStringList assigned;
                // Position 0 of the result is the rowid, so result column 1 is columns[0].
                for (const int column : changed) assigned += columns[column - 1] + " = ?";
                update = updates
                             .emplace(changed, prepare(before, "UPDATE " + table.name() + " SET " +
                                                                   assigned.join(u',') + " WHERE rowid = ?"))
                             .first;
            }
            sqlite3_stmt* statement = update->second.get();
            timer.start();
            // Parameters are numbered in the order of the assignments, and the rowid comes last:
            // for changed columns 3 and 7, they take places 1 and 2 and the rowid place 3.
            int place = 0;
            for (const int column : changed)
                sqlite3_bind_value(statement, ++place, sqlite3_column_value(now.get(), column));
            sqlite3_bind_int64(statement, ++place, rowid);
            step(update->second);
            sqlite3_reset(statement);
            nanoseconds += timer.nsecsElapsed();
        }
        more = step(now);
    }
    return nanoseconds;
}

}  // namespace

// Writes to the database `before`, so each call needs a fresh copy of it; `after` is only read.
// Every change is made within one transaction, and the reads in readsAfter follow its commit.
double floorSeconds(const QString& before, const QString& after, const Job& job) {
    const Database target = open(before);
    const Database result = open(after);
    QElapsedTimer timer;
    timer.start();
    step(prepare(target, "BEGIN IMMEDIATE"));
    for (const QString& text : job.reads) readAll(target, text);
    // The clock is read here, before the comparisons begin, and started again for the commit. In
    // between, only the nanoseconds that the two functions return are added.
    int64_t nanoseconds = timer.nsecsElapsed();
    for (const db::Table* table : dictionary())
        if (table->name() != u"VSV")
            nanoseconds += updateChanged(target, result, *table) + insertGained(target, result, *table);
    timer.start();
    step(prepare(target, "COMMIT"));
    for (const QString& text : job.readsAfter) readAll(target, text);
    return static_cast<double>(nanoseconds + timer.nsecsElapsed()) / 1e9;
}

}  // namespace qarv::bench
