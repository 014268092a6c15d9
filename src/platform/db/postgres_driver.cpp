// PostgreSQL through its own client library. Each statement is one round trip, and rows added in bulk
// travel to the server as one COPY for each table and flush, however many they are.
//
// The server undoes nothing of a transaction by itself when a statement fails: it only refuses every
// later statement until the rollback, which is what Connection does after any failure.

#include <libpq-fe.h>

#include <QHash>

#include <charconv>

#include "platform/db/column_reader.h"
#include "platform/db/driver.h"
#include "platform/values/picture.h"

namespace qarv::db {
namespace {

// A number that is neither a string nor a statement's only clue to its type.
constexpr Oid int8Type = 20;
constexpr Oid float8Type = 701;

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

[[noreturn]] void failWith(const QString& message, const char* state = "") {
    // A key that is taken reads as on the other engines; the rest as the server says it.
    const auto kind = std::strcmp(state, "23505") == 0 ? Error::Kind::Duplicate : Error::Kind::Failed;
    throw Error{kind, message.simplified()};
}

[[noreturn]] void fail(PGconn* connection, const PGresult* result) {
    if (!result) failWith(QString::fromUtf8(PQerrorMessage(connection)));
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    failWith(QString::fromUtf8(PQresultErrorMessage(result)), state ? state : "");
}

QByteArray numberText(double number) {
    std::array<char, 32> digits;
    const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    return {digits.data(), static_cast<qsizetype>(end - digits.data())};
}

// A value as the server reads it from text, with the type that it travels as; nullopt for NULL.
std::optional<QByteArray> toText(const Value& value, Oid* type = nullptr) {
    if (type) *type = 0;
    if (value.isNull()) return std::nullopt;
    const auto typed = [&](Oid oid, QByteArray text) {
        if (type) *type = oid;
        return text;
    };
    if (const auto* integer = value.as<int64_t>()) return typed(int8Type, QByteArray::number(*integer));
    if (const auto* real = value.as<double>()) return typed(float8Type, numberText(*real));
    if (const auto* time = value.as<Time>()) return typed(int8Type, QByteArray::number(time->number()));
    if (const auto* date = value.as<Date>()) return yyyymmdd(*date).toLatin1();
    return value.text().toUtf8();
}

// COPY's text form of a row: values apart by tabs, NULL as \N, and the few characters that would end a
// value or a row escaped.
void appendCopyRow(QByteArray& buffer, std::span<const Value> row) {
    for (bool first = true; const Value& value : row) {
        if (!std::exchange(first, false)) buffer += '\t';
        const auto text = toText(value);
        if (!text) {
            buffer += "\\N";
            continue;
        }
        for (const char c : *text) {
            switch (c) {
                case '\\': buffer += "\\\\"; break;
                case '\t': buffer += "\\t"; break;
                case '\n': buffer += "\\n"; break;
                case '\r': buffer += "\\r"; break;
                default: buffer += c;
            }
        }
    }
    buffer += '\n';
}

class PostgresCursor final : public Cursor {
public:
    explicit PostgresCursor(Result result) : result_(std::move(result)), rows_(PQntuples(result_.get())) {}

    bool next() override { return ++row_ < rows_; }
    bool isNull(int column) const override { return PQgetisnull(result_.get(), row_, column) != 0; }

    QString text(int column) const override {
        const char* bytes = PQgetvalue(result_.get(), row_, column);
        const int size = trimmedSize(column, bytes);
        return size ? reader_.text(column, bytes, size) : QString{};
    }

    double real(int column) const override {
        const char* bytes = PQgetvalue(result_.get(), row_, column);
        const int size = PQgetlength(result_.get(), row_, column);
        if (size == 1 && (*bytes == 't' || *bytes == 'f')) return *bytes == 't' ? 1 : 0;
        double number = 0;
        std::from_chars(bytes, bytes + size, number);
        return number;
    }

    Instant instant(int column) const override {
        const char* bytes = PQgetvalue(result_.get(), row_, column);
        return reader_.instant(column, bytes, trimmedSize(column, bytes));
    }

private:
    int trimmedSize(int column, const char* bytes) const {
        int size = PQgetlength(result_.get(), row_, column);
        while (size > 0 && bytes[size - 1] == ' ') --size;
        return size;
    }

    ColumnReader reader_;
    Result result_;
    int rows_;
    int row_ = -1;
};

// Counts the rows of a table for the server's plans, as far as its keys and indexes need: the other
// columns, compared by the code collation, would take several times as long.
QString analysis(const Table& table) {
    QStringList columns;
    for (const Column* column : table.key()) columns += column->name;
    if (table.identity()) columns += table.identity()->name;
    for (const QString& index : table.indexes())
        for (const QString& column : index.split(u',')) columns += column.trimmed();
    columns.removeDuplicates();
    return "ANALYZE " + table.name() + (columns.isEmpty() ? "" : " (" + columns.join(", ") + ")");
}

QString insertedColumns(const Table& table) {
    QStringList names;
    for (const Column& column : table.columns())
        if (&column != table.identity()) names += column.name;
    return names.join(", ");
}

class PostgresDriver;

class CopyRows final : public BulkRows {
public:
    CopyRows(PostgresDriver& driver, const Table& table)
        : driver_(driver),
          analysis_(analysis(table)),
          statement_("COPY " + table.name() + " (" + insertedColumns(table) + ") FROM STDIN") {}

    const QString& statement() const override { return statement_; }
    void add(std::span<const Value> row) override {
        appendCopyRow(buffer_, row);
        ++rows_;
    }
    // A block of employees fits; beyond this the rows go on in another COPY.
    bool full() const override { return buffer_.size() > 16 * 1024 * 1024; }
    void send() override;

private:
    PostgresDriver& driver_;
    QString analysis_;
    QString statement_;
    QByteArray buffer_;
    int64_t rows_ = 0;
};

class PostgresDriver final : public Driver {
public:
    explicit PostgresDriver(const ServerAddress& address) {
        std::vector<QByteArray> names{"connect_timeout", "client_encoding", "application_name"};
        std::vector<QByteArray> values{"15", "UTF8", "qarv"};
        for (const auto& [name, value] : address.settings) {
            names.push_back(name.toUtf8());
            values.push_back(value.toUtf8());
        }
        std::vector<const char*> keywords;
        std::vector<const char*> texts;
        for (size_t i = 0; i < names.size(); ++i) {
            keywords.push_back(names[i].constData());
            texts.push_back(values[i].constData());
        }
        keywords.push_back(nullptr);
        texts.push_back(nullptr);
        connection_ = PQconnectdbParams(keywords.data(), texts.data(), 0);
        if (PQstatus(connection_) != CONNECTION_OK) {
            const QString message = QString::fromUtf8(PQerrorMessage(connection_));
            PQfinish(connection_);
            failWith(message);
        }
        PQsetNoticeProcessor(
            connection_, [](void*, const char*) {}, nullptr);
        try {
            if (!address.onConnect.isEmpty()) run(address.onConnect.toUtf8().constData());
        } catch (const Error&) {
            PQfinish(connection_);
            throw;
        }
    }

    ~PostgresDriver() override { PQfinish(connection_); }

    Engine engine() const override { return Engine::PostgreSQL; }

    std::unique_ptr<Cursor> query(const QString& text, std::span<const Value> values) override {
        return std::make_unique<PostgresCursor>(send(text, values));
    }

    int64_t execute(const QString& text, std::span<const Value> values) override {
        const Result result = send(text, values);
        return std::atoll(PQcmdTuples(result.get()));
    }

    std::unique_ptr<BulkRows> bulkRows(const Table& table) override {
        return std::make_unique<CopyRows>(*this, table);
    }

    // COPY carries any number of rows; inserts are only for a driver that cannot.
    int rowsPerInsert(const Table&) const override { return 1; }

    bool tryBegin() override {
        run("BEGIN");
        const Result answer = send(Dialect{Engine::PostgreSQL}.tryTurn(), {});
        if (PQntuples(answer.get()) == 1 && std::strcmp(PQgetvalue(answer.get(), 0, 0), "1") == 0)
            return true;
        rollback();
        return false;
    }

    void commit() override {
        const auto copied = std::exchange(copied_, {});
        // A transaction that the server has already given up answers COMMIT with ROLLBACK, not an error.
        if (run("COMMIT") != "COMMIT") failWith("la transacción ya fue deshecha");
        // The server learns what a table holds only some time after it has changed, and until then plans
        // the next run's reads as if the rows just written were not there: a block of employees then reads
        // the whole period. So a run that wrote many rows has them counted now. The run is committed, so
        // whatever this answers is only advice.
        constexpr int64_t manyRows = 5000;
        for (auto each = copied.begin(); each != copied.end(); ++each)
            if (each.value() >= manyRows) Result{PQexec(connection_, each.key().toUtf8())};
    }

    void rollback() noexcept override {
        copied_.clear();
        Result{PQexec(connection_, "ROLLBACK")};
    }

    bool alive() noexcept override {
        if (PQstatus(connection_) != CONNECTION_OK) return false;
        const Result answer{PQexec(connection_, "SELECT 1")};
        return PQresultStatus(answer.get()) == PGRES_TUPLES_OK;
    }

    // `analysis` counts the table's rows once the transaction has copied many into it.
    void copy(const QString& analysis, const QString& statement, const QByteArray& rows, int64_t count) {
        Result started = check(PQexec(connection_, statement.toUtf8().constData()), PGRES_COPY_IN);
        const bool sent = PQputCopyData(connection_, rows.constData(), static_cast<int>(rows.size())) == 1 &&
                          PQputCopyEnd(connection_, nullptr) == 1;
        Result ended{PQgetResult(connection_)};
        // The last result of the COPY, then nothing: the connection is free for the next statement.
        while (Result more{PQgetResult(connection_)}) continue;
        if (!sent) failWith(QString::fromUtf8(PQerrorMessage(connection_)));
        check(std::move(ended), PGRES_COMMAND_OK);
        copied_[analysis] += count;
    }

private:
    Result check(PGresult* result, ExecStatusType expected) { return check(Result{result}, expected); }

    Result check(Result result, ExecStatusType expected) {
        const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        if (status != expected && !(expected == PGRES_TUPLES_OK && status == PGRES_COMMAND_OK))
            fail(connection_, result.get());
        return result;
    }

    QByteArray run(const char* text) {
        const Result result = check(PQexec(connection_, text), PGRES_COMMAND_OK);
        return PQcmdStatus(result.get());
    }

    // Every statement is planned for its own values. A statement kept prepared is planned, after a few
    // runs, once for any values, and for a block of employees in a range of dates such a plan reads the
    // whole range for each block: seconds where the values' own plan takes milliseconds.
    Result send(const QString& text, std::span<const Value> values) {
        if (values.empty()) return check(PQexec(connection_, text.toUtf8()), PGRES_TUPLES_OK);

        std::vector<std::optional<QByteArray>> texts;
        std::vector<Oid> types(values.size());
        texts.reserve(values.size());
        for (size_t i = 0; i < values.size(); ++i) texts.push_back(toText(values[i], &types[i]));
        std::vector<const char*> pointers;
        pointers.reserve(values.size());
        for (const auto& value : texts) pointers.push_back(value ? value->constData() : nullptr);
        return check(PQexecParams(connection_, numbered(text).toUtf8(), static_cast<int>(values.size()),
                                  types.data(), pointers.data(), nullptr, nullptr, 0),
                     PGRES_TUPLES_OK);
    }

    // The question marks as the server numbers its parameters, outside quotes.
    static QString numbered(const QString& text) {
        QString out;
        out.reserve(text.size() + 16);
        bool quoted = false;
        for (int number = 0; const QChar c : text) {
            if (c == u'\'') quoted = !quoted;
            if (c == u'?' && !quoted)
                out += u'$' + QString::number(++number);
            else
                out += c;
        }
        return out;
    }

    PGconn* connection_ = nullptr;
    // The rows that the transaction copied into each table, under the statement that counts them.
    QHash<QString, int64_t> copied_;
};

void CopyRows::send() {
    const auto emptied = qScopeGuard([&] {
        buffer_.clear();
        rows_ = 0;
    });
    if (!buffer_.isEmpty()) driver_.copy(analysis_, statement_, buffer_, rows_);
}

// The attributes of an ODBC connection string: KEY=VALUE apart by semicolons, a value that holds one in
// braces, with a closing brace inside them doubled.
std::vector<std::pair<QString, QString>> attributes(const QString& text) {
    std::vector<std::pair<QString, QString>> found;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype equals = text.indexOf(u'=', at);
        if (equals < 0) break;
        const QString key = text.sliced(at, equals - at).trimmed().toLower();
        QString value;
        at = equals + 1;
        while (at < text.size() && text[at] == u' ') ++at;
        if (at < text.size() && text[at] == u'{') {
            for (++at; at < text.size(); ++at) {
                if (text[at] == u'}' && at + 1 < text.size() && text[at + 1] == u'}')
                    value += text[++at];
                else if (text[at] == u'}')
                    break;
                else
                    value += text[at];
            }
            at = text.indexOf(u';', at);
        } else {
            const qsizetype end = text.indexOf(u';', at);
            value = text.sliced(at, (end < 0 ? text.size() : end) - at).trimmed();
            at = end;
        }
        if (!key.isEmpty()) found.emplace_back(key, value);
        if (at < 0) break;
        ++at;
    }
    return found;
}

}  // namespace

std::optional<ServerAddress> postgresAddress(const QString& connectionString) {
    // The names that PostgreSQL's ODBC driver takes, and the client library's for each. The driver's own
    // options (its protocol, its prepared statements, its cursors) have no meaning here and are passed by.
    static const QHash<QString, QString> names{
        {"server", "host"},     {"servername", "host"},
        {"host", "host"},       {"port", "port"},
        {"database", "dbname"}, {"db", "dbname"},
        {"dbname", "dbname"},   {"uid", "user"},
        {"username", "user"},   {"user", "user"},
        {"pwd", "password"},    {"password", "password"},
        {"sslmode", "sslmode"}, {"connect_timeout", "connect_timeout"},
    };
    ServerAddress address;
    bool postgres = false;
    for (const auto& [key, value] : attributes(connectionString)) {
        if (key == "dsn" || key == "filedsn") return std::nullopt;
        if (key == "driver")
            postgres = value.contains("postgres", Qt::CaseInsensitive) ||
                       value.contains("psqlodbc", Qt::CaseInsensitive);
        else if (key == "connsettings")
            address.onConnect = value;
        else if (const QString name = names.value(key); !name.isEmpty())
            address.settings.emplace_back(name, value);
    }
    if (!postgres) return std::nullopt;
    return address;
}

std::unique_ptr<Driver> openPostgres(const ServerAddress& address) {
    return std::make_unique<PostgresDriver>(address);
}

}  // namespace qarv::db
