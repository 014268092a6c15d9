/*
 * Runs statements on a driver that is opened when first needed, and groups added rows into blocks
 * for each table. Statements pass through attempt(), and a failure through fail(), which dooms an
 * open transaction or, outside one, drops a dead driver. Pending blocks are sent before a query,
 * an execute, an insert with identity or a commit, so those find the rows in place. Nested
 * transactions share one depth counter, and only the outermost reaches the engine's commit or
 * rollback.
 */
#include "platform/db/connection.h"

#include <QRegularExpression>
#include <QThread>

#include <stdexcept>

#include "platform/db/select.h"

namespace qarv::db {
namespace {

using namespace std::chrono_literals;

// Codes are compared without their trailing blanks, and SQLite stores them so.
std::vector<Value> clipped(std::vector<Value> values) {
    for (Value& value : values)
        if (const auto* text = value.as<QString>(); text && text->endsWith(u' ')) value = clip(*text);
    return values;
}

// Values go in the order of the table's columns without the identity, which the placeholders of
// the insert text must follow.
void appendRow(std::vector<Value>& values, const Table& table, const void* record) {
    for (const Column& column : table.columns())
        if (&column != table.identity()) values.push_back(storedValue(column, record));
}

// Serves only to name the table in an error: "DELETE FROM hsl WHERE" gives "hsl". The keywords
// match in capitals only, and without a match the name is empty.
QString tableNamedIn(const QString& statement) {
    static const QRegularExpression form{R"(\b(?:FROM|INTO|UPDATE|TABLE|COPY)\s+([\w.]+))"};
    return form.match(statement).captured(1);
}

}  // namespace

bool Query::next() {
    // Fetching a row can fail after the statement itself succeeded, and must doom the transaction
    // just the same.
    try {
        return cursor_->next();
    } catch (const Error& error) {
        connection_->fail(error, sql_.text(), sql_.values());
    }
}

void Query::read(std::span<const Column* const> columns, void* record) const {
    // Columns are matched by position, so the span must list them in the order of the SELECT.
    for (int place = 0; const Column* column : columns) {
        switch (column->type) {
            case Type::Text: column->setText(record, text(place)); break;
            case Type::Date:
            case Type::Instant: column->set(record, instant(place)); break;
            default: column->set(record, real(place));
        }
        ++place;
    }
}

Connection::Connection(QString location, Access access) : location_(std::move(location)), access_(access) {}

Driver& Connection::driver() {
    if (driver_) return *driver_;
    if (location_.isEmpty()) throw Error{Error::Kind::Unavailable, "no se indicó ninguna (--db o QARV_DB)"};
    try {
        // A location without the prefix is a SQLite file. After "odbc:", a string from which
        // postgresAddress() gets an address goes to the PostgreSQL driver, and the rest to ODBC.
        if (!location_.startsWith("odbc:"))
            driver_ = openSqlite(location_, access_);
        else if (const auto postgres = postgresAddress(location_.mid(5)))
            driver_ = openPostgres(*postgres);
        else
            driver_ = openOdbc(location_.mid(5));
    } catch (const Error& error) {
        // Busy keeps its kind so that a caller can tell a wait from a database that cannot be
        // opened. Passwords are masked in the driver's message too, as it may repeat the
        // connection string.
        const auto kind = error.kind == Error::Kind::Busy ? error.kind : Error::Kind::Unavailable;
        throw Error{kind, maskPasswords(location_) + " (" + maskPasswords(error.driverMessage) + ")"};
    }
    return *driver_;
}

Dialect Connection::dialect() {
    return Dialect{driver().engine()};
}

void Driver::insertRecord(const QString&, const Table&, const void*) {
    throw std::logic_error{"this engine inserts no record without its values"};
}

// The doomed check stands outside the try, so the first error is thrown again without passing
// through fail() and being recorded anew. onStatement runs inside it, so an Error it throws counts
// as a failure of the statement.
template <class Values, class Action>
auto Connection::attempt(const QString& text, const Values& values, Action action) {
    // What doomed the transaction is told as it was, not as a fault of the statement that comes after it.
    if (doomed_) throw lastError_.value_or(Error{Error::Kind::Failed, "la transacción ya fue deshecha"});
    try {
        lastError_.reset();
        if (onStatement) onStatement(text);
        return action(driver());
    } catch (const Error& error) {
        if constexpr (std::is_invocable_v<Values>)
            fail(error, text, values());
        else
            fail(error, text, values);
    }
}

// Outside a transaction this only records the reason, which the next statement clears.
void Connection::abandon(Error reason) {
    lastError_ = std::move(reason);
    if (inTransaction()) doomed_ = true;
}

void Connection::fail(Error error, const QString& text, std::span<const Value> values) {
    // An error that already carries its statement keeps it.
    if (error.statement.isEmpty() && error.kind != Error::Kind::Unavailable) {
        error.statement = Sql::withValues(text, {values.begin(), values.end()}).toString();
        error.table = tableNamedIn(text);
    }
    lastError_ = error;
    // Inside a transaction even a dead driver is kept, because rollback() still uses it and drops
    // it afterwards. Reopening here would let later statements run outside the transaction they
    // belong to.
    if (inTransaction())
        doomed_ = true;
    else if (driver_ && !driver_->alive())
        driver_.reset();
    throw error;
}

Query Connection::query(const Sql& sql) {
    flush();
    const auto values = clipped(sql.values());
    Query query{*this, sql};
    query.cursor_ =
        attempt(sql.text(), values, [&](Driver& engine) { return engine.query(sql.text(), values); });
    // The query shares the driver, and its cursor is declared last and so destroyed first, before
    // the driver can go.
    query.driver_ = driver_;
    return query;
}

int64_t Connection::execute(const Sql& sql) {
    flush();
    const auto values = clipped(sql.values());
    return attempt(sql.text(), values, [&](Driver& engine) { return engine.execute(sql.text(), values); });
}

double Connection::number(const Sql& sql) {
    Query rows = query(sql);
    return rows.next() ? rows.real(0) : 0;
}

bool Connection::readThrough(const Table& table, const QString& view) {
    // The name is pasted into the SQL text by source(), where it cannot be a bound value.
    if (!isPlainIdentifier(view)) return false;
    views_[&table] = view;
    return true;
}

QString Connection::source(const Table& table) const {
    const QString* view = findIn(views_, &table);
    // The table's own name follows as an alias, so conditions that qualify columns with it still
    // hold.
    return view ? *view + " " + table.name() : table.name();
}

void Connection::begin(bool wait) {
    if (!inTransaction()) {
        const auto start = std::chrono::steady_clock::now();
        // Runs however the block is left, also when the turn was free at once.
        const auto over = qScopeGuard([&] {
            if (onWaitOver) onWaitOver();
        });
        attempt("BEGIN", {}, [&](Driver& engine) {
            while (!engine.tryBegin()) {
                const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - start);
                // Without a handler the wait ends after ten seconds. With OnlyIfFree the first
                // refusal throws Busy.
                if (!wait || !(onWait ? onWait(waited) : waited < 10s)) throw Error{Error::Kind::Busy};
                QThread::msleep(50);
            }
        });
    }
    // Counted only once BEGIN has succeeded, so a failure above leaves no level to undo.
    ++depth_;
}

void Connection::commit() {
    flush();
    // An inner commit sends nothing but its pending rows. When doomed, attempt() throws the
    // original error at any depth, and the level stays counted for the destructor's rollback.
    if (depth_ == 1 || doomed_) attempt("COMMIT", {}, [](Driver& engine) { engine.commit(); });
    if (--depth_ == 0) {
        blocks_.clear();
        ++commits_;
    }
}

void Connection::rollback() noexcept {
    // Leaving an inner level dooms the outer one: from depth 2 to 1 sets the flag, and from 1 to 0
    // clears it and undoes everything.
    doomed_ = --depth_ > 0;
    // Rows not yet sent belong to the work being undone and must not reach a later transaction.
    blocks_.clear();
    if (doomed_) return;
    driver_->rollback();
    if (!driver_->alive()) driver_.reset();
}

void Connection::add(const Table& table, const void* record) {
    // Each table has its own block until the transaction ends, and a full one is sent alone. Rows
    // of different tables may therefore arrive in another order than they were added.
    auto block = std::ranges::find(blocks_, &table, &Block::table);
    if (block == blocks_.end()) {
        Block fresh{&table, driver().bulkRows(table)};
        if (!fresh.bulk) {
            fresh.capacity = driver().rowsPerInsert(table);
            fresh.fullInsert = dialect().insert(table, fresh.capacity);
            fresh.fromRecords = fresh.capacity == 1 && driver().insertsRecords();
        }
        block = blocks_.insert(block, std::move(fresh));
    }
    // These rows go out at once and are never counted, so flush() finds nothing to send. The
    // values are built only if the insert fails, for the error's text.
    if (block->fromRecords) {
        const auto values = [&] {
            std::vector<Value> row;
            appendRow(row, table, record);
            return row;
        };
        attempt(block->fullInsert, values,
                [&](Driver& engine) { engine.insertRecord(block->fullInsert, table, record); });
        return;
    }
    appendRow(block->values, table, record);
    ++block->rows;
    // The bulk writer takes the values right away; the row count stays, as it tells flush() that
    // something is waiting.
    if (block->bulk) {
        block->bulk->add(block->values);
        block->values.clear();
        if (block->bulk->full()) send(*block);
    } else if (block->rows == block->capacity) {
        send(*block);
    }
}

int32_t Connection::insert(const Table& table, const void* record) {
    flush();
    std::vector<Value> values;
    appendRow(values, table, record);
    const QString text = dialect().insertReturningIdentity(table);
    return attempt(text, values, [&](Driver& engine) {
        const auto answer = engine.query(text, values);
        // An engine that returns no row gives identity 0.
        const int32_t identity = answer->next() ? toInt32(answer->real(0)) : 0;
        while (answer->next()) continue;
        return identity;
    });
}

void Connection::send(Block& block) {
    // Emptied on failure too, so that a refused block is not sent a second time.
    const auto emptied = qScopeGuard([&] {
        block.values.clear();
        block.rows = 0;
    });
    if (block.bulk) {
        attempt(block.bulk->statement(), {}, [&](Driver&) { block.bulk->send(); });
        return;
    }
    // With a capacity of 100, 250 rows go as two full inserts, whose text is reused, and a shorter
    // one of 50 built here.
    const QString text =
        block.rows == block.capacity ? block.fullInsert : dialect().insert(*block.table, block.rows);
    attempt(text, block.values, [&](Driver& engine) { engine.execute(text, block.values); });
}

void Connection::flush() {
    for (Block& block : blocks_)
        if (block.rows > 0) send(block);
}

Transaction::Transaction(Connection& connection, Turn turn) : connection_(connection) {
    // If this throws, the object was never constructed and its destructor does not run, which
    // agrees with a depth that was not raised.
    connection_.begin(turn == Turn::Wait);
}

Transaction::~Transaction() {
    if (open_) connection_.rollback();
}

void Transaction::commit() {
    connection_.commit();
    // Reached only when the commit succeeded; otherwise the destructor rolls back.
    open_ = false;
}

void Transaction::insert(const Table& table, void* record) {
    requireFreeKey(table, record);
    if (table.identity()) {
        table.identity()->set(record, connection_.insert(table, record));
    } else {
        connection_.add(table, record);
        // Sent immediately, so a refused row is thrown here and not by a later call.
        connection_.flush();
    }
}

void Transaction::update(const Table& table, const void* asRead, const void* changed) {
    requireUnchanged(table, asRead);
    // The key is checked only when it changes, as the row would otherwise find itself and be
    // reported as a duplicate.
    if (!table.sameKey(asRead, changed)) requireFreeKey(table, changed);
    Sql assignments;
    for (const Column& column : table.columns())
        if (&column != table.identity() && column.get(asRead) != column.get(changed))
            assignments +=
                Sql{(assignments.empty() ? "" : ", ") + column.name + " = ?", storedValue(column, changed)};
    if (assignments.empty()) return;
    // The row is sought by the key as read, since the stored one still has it even when the key is
    // among the changes.
    connection_.execute(Sql{"UPDATE " + table.name() + " SET "} + assignments + " WHERE " +
                        keyCondition(table, asRead));
}

void Transaction::remove(const Table& table, const void* asRead) {
    requireUnchanged(table, asRead);
    connection_.execute(Sql{"DELETE FROM " + table.name() + " WHERE "} + keyCondition(table, asRead));
}

// Reads the row again under a lock, so that it cannot change between this check and the write that
// follows. A row that is gone gives the same error as one that differs.
void Transaction::requireUnchanged(const Table& table, const void* asRead) {
    const auto stored = table.newRecord();
    RecordSelect select{connection_, table};
    select.addCondition(keyCondition(table, asRead));
    select.lockRows();
    if (!select.readFirst(stored.get()) || !table.equal(asRead, stored.get()))
        throw Error{Error::Kind::Changed};
}

void Transaction::requireFreeKey(const Table& table, const void* record) {
    // A table without a key has nothing to compare, and an identity is not chosen by the caller.
    if (table.key().empty() || table.key().front() == table.identity()) return;
    if (connection_.any(Sql{"SELECT 1 FROM " + table.name() + " WHERE "} + keyCondition(table, record)))
        throw Error{Error::Kind::Duplicate};
}

Value storedValue(const Column& column, const void* record) {
    if (column.type != Type::Text) return column.get(record);
    const QString& text = column.member<QString>(record);
    const QStringView stored = storedText(column, record);
    // Equal sizes mean nothing was cut, so the record's own string is handed on, sharing its
    // buffer instead of copying it.
    return stored.size() == text.size() ? text : stored.toString();
}

QStringView storedText(const Column& column, const void* record) {
    QStringView text = column.member<QString>(record);
    // Cutting comes before clipping because it can leave a blank at the end: "ABC DE" at width 4
    // becomes "ABC " and then "ABC". A width of 0 sets no limit.
    if (column.width && text.size() > column.width) text = cutView(text, column.width);
    if (!column.verbatim)
        while (text.endsWith(u' ')) text.chop(1);
    return text;
}

QString maskPasswords(const QString& text) {
    // A value in braces may contain semicolons and doubled closing braces, so it is matched whole;
    // a plain one ends at the next semicolon. "UID=app;PWD=abc;Server=x" becomes
    // "UID=app;PWD=***;Server=x".
    static const QRegularExpression password{
        R"(\b((?:pwd|password|passwd)\s*=\s*)(?:\{(?:[^}]|\}\})*\}|[^;]*))",
        QRegularExpression::CaseInsensitiveOption};
    return QString{text}.replace(password, "\\1***");
}

}  // namespace qarv::db
