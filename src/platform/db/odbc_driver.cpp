// Database servers, through ODBC. SQL Server and PostgreSQL run this same code.

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "platform/db/driver.h"
#include "platform/values/picture.h"

namespace qarv::db {
namespace {

// Prefers the database's own text to the driver's, with line breaks and runs of blanks made single
// blanks.
[[noreturn]] void fail(const QSqlError& error) {
    const QString message = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    throw Error{Error::Kind::Failed, message.simplified()};
}

// Dates travel as text in the forms that both servers read whatever their language and time zone.
QVariant toVariant(const Value& value) {
    if (value.isNull()) return QVariant{QMetaType::fromType<QString>()};
    if (const auto* integer = value.as<int64_t>()) return QVariant::fromValue<qlonglong>(*integer);
    if (const auto* real = value.as<double>()) return *real;
    if (const auto* time = value.as<Time>()) return time->number();
    if (const auto* date = value.as<Date>()) return yyyymmdd(*date);
    const QString text = value.text();
    // Qt binds a null QString as NULL, so a text that holds nothing goes as an empty string that
    // is not null.
    return text.isNull() ? QString{""} : text;
}

class OdbcCursor final : public Cursor {
public:
    explicit OdbcCursor(QSqlQuery query) : query_(std::move(query)) {}

    bool next() override {
        if (query_.next()) return true;
        // QSqlQuery answers false both at the end of the rows and on a failure; only its last
        // error tells them apart.
        if (query_.lastError().isValid()) fail(query_.lastError());
        return false;
    }

    bool isNull(int column) const override { return query_.isNull(column); }
    QString text(int column) const override { return clip(query_.value(column).toString()); }
    double real(int column) const override { return query_.value(column).toDouble(); }
    Instant instant(int column) const override { return Instant::fromIso(text(column)).value_or(Instant{}); }

private:
    QSqlQuery query_;
};

// Qt keeps connections in a registry; this takes ours out again.
struct Registration {
    QString name = QUuid::createUuid().toString();
    ~Registration() { QSqlDatabase::removeDatabase(name); }
};

class OdbcDriver final : public Driver {
public:
    explicit OdbcDriver(const QString& connectionString) {
        open(connectionString);
        // The engine is known only once the connection is open, so SQL Server may be opened twice.
        // A string without an equals sign gets nothing appended.
        if (database_.driver()->dbmsType() == QSqlDriver::PostgreSQL) return;
        engine_ = Engine::SqlServer;
        // Runs write while they read, which SQL Server allows only with several active result sets.
        if (connectionString.contains(u'=') &&
            !connectionString.contains("MARS_Connection", Qt::CaseInsensitive))
            open(connectionString + ";MARS_Connection=yes");
        // Makes SQL Server undo the whole transaction when a statement fails at run time. The
        // setting belongs to the session, so it has to follow the last open.
        execute("SET XACT_ABORT ON", {});
    }

    Engine engine() const override { return engine_; }

    std::unique_ptr<Cursor> query(const QString& text, std::span<const Value> values) override {
        // A batch may answer with row counts first; they are skipped until a result with columns
        // comes, whose rows the cursor then reads.
        QSqlQuery query = send(text, values);
        while (!query.isSelect() && query.nextResult()) continue;
        return std::make_unique<OdbcCursor>(std::move(query));
    }

    int64_t execute(const QString& text, std::span<const Value> values) override {
        // Qt answers -1 when the count cannot be told, which becomes 0 here.
        return std::max(0, send(text, values).numRowsAffected());
    }

    int rowsPerInsert(const Table& table) const override {
        // PostgreSQL's ODBC driver loses its place in a statement of some 8,000 parameters (an import of a
        // few hundred shift records failed so); 2,000 serves both servers.
        const int parameters = 2000;
        // Counts the identity too: 8 columns give 2000 / 8 = 250 rows, while 3 would give 666 and
        // are held to 500.
        return std::min(500, parameters / static_cast<int>(table.columns().size()));
    }

    bool tryBegin() override {
        if (!database_.transaction()) fail(database_.lastError());
        // The turn is asked for inside the transaction just begun; when another has it, the
        // rollback ends that transaction before false is answered.
        const auto answer = query(Dialect{engine_}.tryTurn(), {});
        if (answer->next() && answer->real(0) == 1) return true;
        rollback();
        return false;
    }

    void commit() override {
        if (!database_.commit()) fail(database_.lastError());
    }

    void rollback() noexcept override { database_.rollback(); }
    bool alive() noexcept override { return QSqlQuery{database_}.exec("SELECT 1"); }

private:
    void open(const QString& connectionString) {
        database_.close();
        database_.setDatabaseName(connectionString);
        database_.setConnectOptions("SQL_ATTR_LOGIN_TIMEOUT=15");
        if (!database_.open()) fail(database_.lastError());
    }

    QSqlQuery send(const QString& text, std::span<const Value> values) {
        QSqlQuery query{database_};
        // Has to be set before the statement runs; Qt then need not keep the rows already read.
        query.setForwardOnly(true);
        if (values.empty()) {
            if (!query.exec(text)) fail(query.lastError());
            return query;
        }
        if (!query.prepare(text)) fail(query.lastError());
        for (const Value& value : values) query.addBindValue(toVariant(value));
        if (!query.exec()) fail(query.lastError());
        return query;
    }

    // Declared before database_, so that it is built first, to lend its name, and destroyed last:
    // removeDatabase expects no handle to the connection to be left.
    Registration registration_;
    QSqlDatabase database_ = QSqlDatabase::addDatabase("QODBC", registration_.name);
    Engine engine_ = Engine::PostgreSQL;
};

}  // namespace

std::unique_ptr<Driver> openOdbc(const QString& connectionString) {
    return std::make_unique<OdbcDriver>(connectionString);
}

}  // namespace qarv::db
