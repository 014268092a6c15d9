// PostgreSQL through its own client library. Each statement is one round trip, and rows added in bulk
// travel to the server as one COPY for each table and flush, however many they are.
//
// The server undoes nothing of a transaction by itself when a statement fails: it only refuses every
// later statement until the rollback, which is what Connection does after any failure.

#include <libpq-fe.h>

#include <QHash>

#include <charconv>
#include <deque>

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

// Values bound to a statement, as the client library takes them.
class Parameters {
public:
    explicit Parameters(std::span<const Value> values) : types_(values.size()) {
        texts_.reserve(values.size());
        for (size_t i = 0; i < values.size(); ++i) texts_.push_back(toText(values[i], &types_[i]));
        pointers_.reserve(values.size());
        for (const auto& value : texts_) pointers_.push_back(value ? value->constData() : nullptr);
    }

    int count() const { return static_cast<int>(texts_.size()); }
    const Oid* types() const { return types_.data(); }
    const char* const* values() const { return pointers_.data(); }

private:
    std::vector<std::optional<QByteArray>> texts_;
    std::vector<Oid> types_;
    std::vector<const char*> pointers_;
};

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

// Rows kept in memory as the server sent them, the values of each row one after the other in pieces of
// memory that are filled, not moved, as rows come.
class TakenRows {
public:
    void add(const PGresult* result) {
        columns_ = PQnfields(result);
        for (int row = 0; row < PQntuples(result); ++row) {
            qsizetype size = 0;
            for (int column = 0; column < columns_; ++column) size += PQgetlength(result, row, column);
            if (pieces_.empty() || pieces_.back().size() + size > pieces_.back().capacity()) {
                pieces_.emplace_back();
                pieces_.back().reserve(std::max<qsizetype>(pieceSize, size));
            }
            QByteArray& piece = pieces_.back();
            rowPieces_.push_back(static_cast<int32_t>(pieces_.size() - 1));
            for (int column = 0; column < columns_; ++column) {
                const bool null = PQgetisnull(result, row, column);
                starts_.push_back(null ? -1 : static_cast<int32_t>(piece.size()));
                if (!null) piece.append(PQgetvalue(result, row, column), PQgetlength(result, row, column));
            }
            starts_.push_back(static_cast<int32_t>(piece.size()));
        }
    }

    int rows() const { return static_cast<int>(rowPieces_.size()); }
    bool isNull(int row, int column) const { return starts_[place(row, column)] < 0; }
    const char* value(int row, int column) const {
        const int32_t start = starts_[place(row, column)];
        return start < 0 ? "" : pieces_[rowPieces_[row]].constData() + start;
    }
    int length(int row, int column) const {
        const size_t at = place(row, column);
        if (starts_[at] < 0) return 0;
        // The next value that is not NULL starts where this one ends; each row ends with its end.
        size_t next = at + 1;
        while (starts_[next] < 0) ++next;
        return starts_[next] - starts_[at];
    }

private:
    static constexpr qsizetype pieceSize = 1024 * 1024;

    // Each row takes a place for each column and one for its end.
    size_t place(int row, int column) const { return static_cast<size_t>(row) * (columns_ + 1) + column; }

    std::deque<QByteArray> pieces_;
    std::deque<int32_t> rowPieces_;
    std::deque<int32_t> starts_;
    int columns_ = 0;
};

class PostgresDriver;

// The rows of a query, taken from the server one by one as they are read, so that a run holds only the row
// in hand however many the query gives, and works on it while the server finds the next. A statement sent
// while rows are still to come has them taken in first, and read from memory.
class PostgresCursor final : public Cursor {
public:
    // `live` while more rows may come after the first result.
    PostgresCursor(PostgresDriver& driver, Result first, bool live)
        : driver_(driver), current_(std::move(first)), live_(live) {}
    ~PostgresCursor() override;

    bool next() override;
    bool isNull(int column) const override {
        return inTaken_ ? taken_.isNull(takenRow_, column) : PQgetisnull(current_.get(), row_, column) != 0;
    }

    QString text(int column) const override {
        const char* bytes = value(column);
        const int size = trimmedSize(column, bytes);
        return size ? reader_.text(column, bytes, size) : QString{};
    }

    double real(int column) const override {
        const char* bytes = value(column);
        const int size = length(column);
        if (size == 1 && (*bytes == 't' || *bytes == 'f')) return *bytes == 't' ? 1 : 0;
        double number = 0;
        std::from_chars(bytes, bytes + size, number);
        return number;
    }

    Instant instant(int column) const override {
        const char* bytes = value(column);
        return reader_.instant(column, bytes, trimmedSize(column, bytes));
    }

    // Takes in the rows still to come, or what ended them, before the connection sends anything else.
    void takeTheRest() noexcept;

private:
    const char* value(int column) const {
        return inTaken_ ? taken_.value(takenRow_, column) : PQgetvalue(current_.get(), row_, column);
    }
    int length(int column) const {
        return inTaken_ ? taken_.length(takenRow_, column) : PQgetlength(current_.get(), row_, column);
    }
    int trimmedSize(int column, const char* bytes) const {
        int size = length(column);
        while (size > 0 && bytes[size - 1] == ' ') --size;
        return size;
    }

    PostgresDriver& driver_;
    ColumnReader reader_;
    // The result that holds the row in hand, and the row in it.
    Result current_;
    int row_ = -1;
    // The rows taken in because another statement came, with what ended them when it was a failure.
    TakenRows taken_;
    std::optional<Error> failure_;
    bool inTaken_ = false;
    int takenRow_ = -1;
    bool live_;
};

// Counts the rows of a table for the server's plans, as far as its keys and indexes need: the other
// columns, compared by the code collation, would take several times as long. A count is only advice, so
// it is passed by while another connection counts the table, or holds it counted within its own run.
QString analysis(const Table& table) {
    QStringList columns;
    for (const Column* column : table.key()) columns += column->name;
    if (table.identity()) columns += table.identity()->name;
    for (const QString& index : table.indexes())
        for (const QString& column : index.split(u',')) columns += column.trimmed();
    columns.removeDuplicates();
    return "ANALYZE (SKIP_LOCKED) " + table.name() +
           (columns.isEmpty() ? "" : " (" + columns.join(", ") + ")");
}

QString insertedColumns(const Table& table) {
    QStringList names;
    for (const Column& column : table.columns())
        if (&column != table.identity()) names += column.name;
    return names.join(", ");
}

// Rows of one table on their way to the server. The first table to add rows while the connection is free
// opens its COPY at once and streams its rows as they come, so that the server stores them while the run
// works out the next ones; the rows of any other table wait until they are sent. Whatever the server
// refuses is told when the rows are sent, or by the driver's next statement.
class CopyRows final : public BulkRows {
public:
    CopyRows(PostgresDriver& driver, const Table& table)
        : driver_(driver),
          table_(table.name()),
          analysis_(analysis(table)),
          statement_("COPY " + table.name() + " (" + insertedColumns(table) + ") FROM STDIN") {}
    ~CopyRows() override;

    const QString& statement() const override { return statement_; }
    const QString& table() const { return table_; }
    const QString& analysisStatement() const { return analysis_; }
    void add(std::span<const Value> row) override;
    // A block of employees fits; beyond this waiting rows go on in another COPY. Streamed rows never wait.
    bool full() const override { return buffer_.size() > 16 * 1024 * 1024; }
    void send() override;

    // The rows that wait, handed over to be sent.
    QByteArray takeRows() { return std::exchange(buffer_, {}); }
    int64_t takeCount() { return std::exchange(rows_, 0); }
    void refuse(Error why) { refusal_ = std::move(why); }

private:
    PostgresDriver& driver_;
    QString table_;
    QString analysis_;
    QString statement_;
    QByteArray buffer_;
    int64_t rows_ = 0;
    // Set when another table's COPY is open, or the server would not open this one's: the rows wait until
    // they are sent.
    bool waits_ = false;
    std::optional<Error> refusal_;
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
        settle();
        countCopied(text);
        const Parameters parameters{values};
        const bool sent = values.empty() ? PQsendQuery(connection_, text.toUtf8().constData())
                                         : PQsendQueryParams(connection_, numbered(text).toUtf8().constData(),
                                                             parameters.count(), parameters.types(),
                                                             parameters.values(), nullptr, nullptr, 0);
        if (!sent) failWith(QString::fromUtf8(PQerrorMessage(connection_)));
        PQsetSingleRowMode(connection_);
        // The first row, or the end or the failure of the statement, before the query is handed out.
        Result first{PQgetResult(connection_)};
        if (first && PQresultStatus(first.get()) == PGRES_SINGLE_TUPLE) {
            auto cursor = std::make_unique<PostgresCursor>(*this, std::move(first), true);
            reading_ = cursor.get();
            return cursor;
        }
        while (Result more{PQgetResult(connection_)}) continue;
        return std::make_unique<PostgresCursor>(*this, check(std::move(first), PGRES_TUPLES_OK), false);
    }

    // The next result of the query being read; null once it has ended.
    Result nextRow(const PostgresCursor& cursor) {
        if (reading_ != &cursor) return {};
        auto ended = qScopeGuard([&] { reading_ = nullptr; });
        Result row = rowAfterTheRest();
        if (row) ended.dismiss();
        return row;
    }

    // The next row of a query that is being taken in; null at its end.
    Result rowAfterTheRest() {
        Result row{PQgetResult(connection_)};
        const ExecStatusType status = row ? PQresultStatus(row.get()) : PGRES_TUPLES_OK;
        if (status == PGRES_SINGLE_TUPLE) return row;
        while (Result more{PQgetResult(connection_)}) continue;
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) fail(connection_, row.get());
        return {};
    }

    void forget(const PostgresCursor& cursor) noexcept {
        if (reading_ != &cursor) return;
        reading_ = nullptr;
        while (Result more{PQgetResult(connection_)}) continue;
    }

    int64_t execute(const QString& text, std::span<const Value> values) override {
        settle();
        countCopied(text);
        const Result result = send(text, values);
        return std::atoll(PQcmdTuples(result.get()));
    }

    std::unique_ptr<BulkRows> bulkRows(const Table& table) override {
        return std::make_unique<CopyRows>(*this, table);
    }

    // COPY carries any number of rows; inserts are only for a driver that cannot.
    int rowsPerInsert(const Table&) const override { return 1; }

    bool tryBegin() override {
        settle();
        run("BEGIN");
        const Result answer = send(Dialect{Engine::PostgreSQL}.tryTurn(), {});
        if (PQntuples(answer.get()) == 1 && std::strcmp(PQgetvalue(answer.get(), 0, 0), "1") == 0)
            return true;
        rollback();
        return false;
    }

    void commit() override {
        settle();
        const auto copied = std::exchange(copied_, {});
        // A transaction that the server has already given up answers COMMIT with ROLLBACK, not an error.
        if (run("COMMIT") != "COMMIT") failWith("la transacción ya fue deshecha");
        // The server learns what a table holds only some time after it has changed, and until then plans
        // the next run's reads as if the rows just written were not there: a block of employees then reads
        // the whole period. So a run that wrote many rows has them counted now. The run is committed, so
        // whatever this answers is only advice.
        for (auto each = copied.begin(); each != copied.end(); ++each)
            if (each->rows >= manyRows) Result{PQexec(connection_, each.key().toUtf8())};
    }

    void rollback() noexcept override {
        abandonStream();
        copied_.clear();
        Result{PQexec(connection_, "ROLLBACK")};
    }

    bool alive() noexcept override {
        abandonStream();
        if (PQstatus(connection_) != CONNECTION_OK) return false;
        const Result answer{PQexec(connection_, "SELECT 1")};
        return PQresultStatus(answer.get()) == PGRES_TUPLES_OK;
    }

    bool streams(const CopyRows& rows) const { return streaming_ == &rows; }

    // Opens the COPY of `rows` unless another table's is open; false when its rows must wait.
    bool stream(CopyRows& rows) {
        if (streaming_) return streaming_ == &rows;
        if (reading_) std::exchange(reading_, nullptr)->takeTheRest();
        Result started{PQexec(connection_, rows.statement().toUtf8().constData())};
        if (PQresultStatus(started.get()) != PGRES_COPY_IN) {
            // Refused at once: the rows wait, and sending them tells why.
            while (Result more{PQgetResult(connection_)}) continue;
            try {
                fail(connection_, started.get());
            } catch (const Error& error) {
                rows.refuse(error);
            }
            return false;
        }
        streaming_ = &rows;
        streamed_ = 0;
        streamFailed_ = false;
        return true;
    }

    void put(const QByteArray& data, int64_t count) {
        streamed_ += count;
        if (!streamFailed_ &&
            PQputCopyData(connection_, data.constData(), static_cast<int>(data.size())) != 1)
            streamFailed_ = true;
    }

    // Ends the open COPY, its last rows sent, and tells what the server made of it; and takes in the rows of
    // a query still to come. Either way the connection is then free for another statement.
    void settle() {
        if (reading_) std::exchange(reading_, nullptr)->takeTheRest();
        if (!streaming_) return;
        CopyRows& rows = *std::exchange(streaming_, nullptr);
        put(rows.takeRows(), rows.takeCount());
        try {
            finish(rows, !streamFailed_ && PQputCopyEnd(connection_, nullptr) == 1, streamed_);
        } catch (Error& error) {
            // Told by whichever statement comes next, as the rows' own failure.
            error.statement = rows.statement();
            error.table = rows.table();
            throw;
        }
    }

    // Gives up the open COPY and its rows; the transaction is being undone.
    void abandonStream() noexcept {
        if (reading_) std::exchange(reading_, nullptr)->takeTheRest();
        if (!std::exchange(streaming_, nullptr)) return;
        PQputCopyEnd(connection_, "deshecho");
        while (Result more{PQgetResult(connection_)}) continue;
    }

    void forget(const CopyRows& rows) noexcept {
        if (streaming_ == &rows) abandonStream();
    }

    // Sends rows that waited while another table's COPY was open.
    void copy(const CopyRows& rows, const QByteArray& data, int64_t count) {
        settle();
        Result started = check(PQexec(connection_, rows.statement().toUtf8().constData()), PGRES_COPY_IN);
        finish(rows,
               PQputCopyData(connection_, data.constData(), static_cast<int>(data.size())) == 1 &&
                   PQputCopyEnd(connection_, nullptr) == 1,
               count);
    }

private:
    void finish(const CopyRows& rows, bool sent, int64_t count) {
        Result ended{PQgetResult(connection_)};
        // The last result of the COPY, then nothing: the connection is free for the next statement.
        while (Result more{PQgetResult(connection_)}) continue;
        // What the server refused says more than the broken stream that followed.
        if (ended && PQresultStatus(ended.get()) != PGRES_COMMAND_OK) fail(connection_, ended.get());
        if (!sent || !ended) failWith(QString::fromUtf8(PQerrorMessage(connection_)));
        Copied& copied = copied_[rows.analysisStatement()];
        copied.table = rows.table();
        copied.rows += count;
    }

    // The server's figures for a table are those of before the run, so a run that reads back what it writes,
    // block after block, would be planned as if those rows were not there, and each block would read
    // everything written so far. So before a statement names a table that the transaction has copied many
    // rows into, those rows are counted, again each time they have doubled; the server counts the rows of
    // its own transaction too.
    void countCopied(const QString& text) {
        for (auto each = copied_.begin(); each != copied_.end(); ++each) {
            Copied& copied = each.value();
            if (copied.rows < manyRows || copied.rows < 2 * copied.counted || !names(text, copied.table))
                continue;
            copied.counted = copied.rows;
            run(each.key().toUtf8().constData());
        }
    }

    static bool names(const QString& text, const QString& table) {
        const auto word = [&](qsizetype at) {
            return at >= 0 && at < text.size() && (text[at].isLetterOrNumber() || text[at] == u'_');
        };
        for (qsizetype at = text.indexOf(table, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(table, at + 1, Qt::CaseInsensitive))
            if (!word(at - 1) && !word(at + table.size())) return true;
        return false;
    }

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
        const Parameters parameters{values};
        return check(PQexecParams(connection_, numbered(text).toUtf8(), parameters.count(),
                                  parameters.types(), parameters.values(), nullptr, nullptr, 0),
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

    // So many rows copied into a table make its figures worth counting again.
    static constexpr int64_t manyRows = 5000;

    PGconn* connection_ = nullptr;
    // The query whose rows are still coming.
    PostgresCursor* reading_ = nullptr;
    // The COPY that is open, whose rows go as they come, and how many it has carried.
    CopyRows* streaming_ = nullptr;
    int64_t streamed_ = 0;
    bool streamFailed_ = false;
    // The rows that the transaction copied into a table, and how many of them it has had counted.
    struct Copied {
        QString table;
        int64_t rows = 0;
        int64_t counted = 0;
    };
    // Under the statement that counts the table's rows.
    QHash<QString, Copied> copied_;
};

CopyRows::~CopyRows() {
    driver_.forget(*this);
}

void CopyRows::add(std::span<const Value> row) {
    appendCopyRow(buffer_, row);
    ++rows_;
    // Handed over in pieces of some tens of kilobytes, which the client library passes on as they fill.
    if (buffer_.size() < 64 * 1024 || waits_) return;
    if (driver_.stream(*this))
        driver_.put(takeRows(), takeCount());
    else
        waits_ = true;
}

void CopyRows::send() {
    waits_ = false;
    if (auto refusal = std::exchange(refusal_, std::nullopt)) {
        takeRows();
        takeCount();
        throw *refusal;
    }
    if (driver_.streams(*this)) {
        driver_.settle();
        return;
    }
    const auto count = takeCount();
    const auto rows = takeRows();
    if (!rows.isEmpty()) driver_.copy(*this, rows, count);
}

PostgresCursor::~PostgresCursor() {
    if (live_) driver_.forget(*this);
}

bool PostgresCursor::next() {
    if (!inTaken_) {
        if (++row_ < PQntuples(current_.get())) return true;
        if (live_) {
            current_ = driver_.nextRow(*this);
            row_ = 0;
            if (current_) return true;
            live_ = false;
            return false;
        }
        inTaken_ = true;
        current_.reset();
    }
    if (++takenRow_ < taken_.rows()) return true;
    if (failure_) throw *std::exchange(failure_, std::nullopt);
    return false;
}

void PostgresCursor::takeTheRest() noexcept {
    if (!live_) return;
    live_ = false;
    try {
        // The driver has stopped reading for this cursor; the rows still come on the connection.
        while (const Result row = driver_.rowAfterTheRest()) taken_.add(row.get());
    } catch (const Error& error) {
        failure_ = error;
    }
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
