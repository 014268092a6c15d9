// The embedded engine, through SQLite's own interface: bulk runs spend most of their time here.

#include <sqlite3.h>

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>

#include "platform/db/driver.h"
#include "platform/values/picture.h"

namespace qarv::db {
namespace {

constexpr int lockPatienceMs = 5000;

// Statements stay prepared between uses. Cursors share this, so none can outlive its database.
struct Database {
    sqlite3* handle = nullptr;
    QHash<QString, sqlite3_stmt*> idle;

    ~Database() {
        forgetStatements();
        sqlite3_close(handle);
    }

    void forgetStatements() {
        for (sqlite3_stmt* statement : std::as_const(idle)) sqlite3_finalize(statement);
        idle.clear();
    }

    [[noreturn]] void fail() const {
        const int code = sqlite3_extended_errcode(handle);
        const bool busy = (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_READONLY;
        const bool duplicate = code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY;
        using enum Error::Kind;
        throw Error{busy ? Busy : duplicate ? Duplicate : Failed, QString::fromUtf8(sqlite3_errmsg(handle))};
    }
};

bool isAscii(const QString& text) {
    char16_t seen = 0;
    for (const QChar c : text) seen |= c.unicode();
    return seen < 0x80;
}

// Writes the text's UTF-8 at `at`, which has room for it, and answers where it ends.
char* putUtf8(const QString& text, bool ascii, char* at) {
    if (ascii)
        return std::transform(text.begin(), text.end(), at,
                              [](QChar c) { return static_cast<char>(c.unicode()); });
    const QByteArray utf8 = text.toUtf8();
    return std::copy(utf8.begin(), utf8.end(), at);
}

// The text that a value is bound as, if it is bound as one.
std::optional<QString> boundText(const Value& value) {
    if (const auto* text = value.as<QString>()) return *text;
    if (value.isNull() || value.as<int64_t>() || value.as<double>() || value.as<Time>()) return std::nullopt;
    return value.text();
}

int bindOther(sqlite3_stmt* statement, int place, const Value& value) {
    if (const auto* integer = value.as<int64_t>()) return sqlite3_bind_int64(statement, place, *integer);
    if (const auto* real = value.as<double>()) return sqlite3_bind_double(statement, place, *real);
    if (const auto* time = value.as<Time>()) return sqlite3_bind_int(statement, place, time->number());
    return sqlite3_bind_null(statement, place);
}

class SqliteCursor final : public Cursor {
public:
    SqliteCursor(std::shared_ptr<Database> database, const QString& text)
        : database_(std::move(database)), text_(text) {
        if (const auto found = database_->idle.find(text); found != database_->idle.end())
            statement_ = std::exchange(*found, nullptr);
        if (!statement_ && sqlite3_prepare_v2(database_->handle, text.toUtf8().constData(), -1, &statement_,
                                              nullptr) != SQLITE_OK)
            database_->fail();
    }

    ~SqliteCursor() override {
        constexpr int mostStatements = 200;
        sqlite3_reset(statement_);
        // Its texts were the cursor's.
        sqlite3_clear_bindings(statement_);
        if (database_->idle.size() > mostStatements) database_->forgetStatements();
        sqlite3_finalize(std::exchange(database_->idle[text_], statement_));
    }

    // The texts are bound from bytes that the cursor keeps until it ends, so that SQLite need not copy each
    // one: a row of sixty columns would otherwise cost sixty allocations. UTF-8 takes at most three bytes for
    // each UTF-16 unit.
    void bind(std::span<const Value> values) {
        if (std::cmp_not_equal(sqlite3_bind_parameter_count(statement_), values.size()))
            throw Error{Error::Kind::Failed, "the statement and its values do not match"};
        std::vector<std::pair<std::optional<QString>, bool>> texts;
        texts.reserve(values.size());
        qsizetype room = 0;
        for (const Value& value : values) {
            auto& [text, ascii] = texts.emplace_back(boundText(value), false);
            if (!text) continue;
            ascii = isAscii(*text);
            room += (ascii ? 1 : 3) * text->size();
        }
        bytes_.resize(static_cast<size_t>(room));
        char* free = bytes_.data();
        for (size_t i = 0; i < values.size(); ++i) {
            const int place = static_cast<int>(i) + 1;
            int result = SQLITE_OK;
            if (const auto& [text, ascii] = texts[i]; text) {
                char* const start = free;
                free = putUtf8(*text, ascii, free);
                result = sqlite3_bind_text(statement_, place, text->isEmpty() ? "" : start,
                                           static_cast<int>(free - start), SQLITE_STATIC);
            } else {
                result = bindOther(statement_, place, values[i]);
            }
            if (result != SQLITE_OK) database_->fail();
        }
    }

    bool next() override {
        if (done_) return false;
        const int result = sqlite3_step(statement_);
        done_ = result != SQLITE_ROW;
        if (done_ && result != SQLITE_DONE) database_->fail();
        return !done_;
    }

    bool isNull(int column) const override { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    double real(int column) const override { return sqlite3_column_double(statement_, column); }
    Instant instant(int column) const override { return Instant::fromIso(text(column)).value_or(Instant{}); }

    QString text(int column) const override {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        if (!bytes || !*bytes) return {};
        int size = sqlite3_column_bytes(statement_, column);
        while (size > 0 && bytes[size - 1] == ' ') --size;
        return QString::fromUtf8(bytes, size);
    }

private:
    std::shared_ptr<Database> database_;
    QString text_;
    sqlite3_stmt* statement_ = nullptr;
    std::vector<char> bytes_;
    bool done_ = false;
};

// SQLite's own upper() knows no accents; searches need them.
void upperCase(sqlite3_context* call, int, sqlite3_value** arguments) {
    const QByteArray upper =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]))).toUpper().toUtf8();
    sqlite3_result_text(call, upper.constData(), static_cast<int>(upper.size()), SQLITE_TRANSIENT);
}

class SqliteDriver final : public Driver {
public:
    SqliteDriver(const QString& file, Access access) {
        const int mode = access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                         : access == Access::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                    : SQLITE_OPEN_READWRITE;
        // An absolute path is never taken for a URI or for the in-memory database.
        const QByteArray path = QFile::encodeName(QFileInfo{file}.absoluteFilePath());
        if (sqlite3_open_v2(path.constData(), &database_->handle, mode | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK)
            database_->fail();
        sqlite3_busy_timeout(database_->handle, lockPatienceMs);
        // The only triggers keep what other programs write in the forms that this connection binds: codes
        // clipped, dates and date-times as Value writes them.
        sqlite3_db_config(database_->handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_create_function(database_->handle, "qarv_upper", 1, SQLITE_UTF8, nullptr, upperCase, nullptr,
                                nullptr);
        // Temporary tables and sorts that outgrow the cache go to files, not to memory.
        run((QByteArray{"SELECT 1 FROM sqlite_master; PRAGMA temp_store = FILE; PRAGMA cache_size = -"} +
             QByteArray::number(sqliteCacheKilobytes))
                .constData());
        // With a write-ahead log, readers go on while a run writes.
        if (access == Access::Create) run("PRAGMA journal_mode = WAL");
    }

    Engine engine() const override { return Engine::SQLite; }

    std::unique_ptr<Cursor> query(const QString& text, std::span<const Value> values) override {
        auto cursor = std::make_unique<SqliteCursor>(database_, text);
        cursor->bind(values);
        return cursor;
    }

    int64_t execute(const QString& text, std::span<const Value> values) override {
        SqliteCursor cursor{database_, text};
        cursor.bind(values);
        while (cursor.next()) continue;
        return sqlite3_changes64(database_->handle);
    }

    // Each row is one step of a prepared statement, which costs no round trip.
    int rowsPerInsert(const Table&) const override { return 1; }

    bool tryBegin() override {
        sqlite3_busy_timeout(database_->handle, 0);
        const int result = sqlite3_exec(database_->handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(database_->handle, lockPatienceMs);
        if (result != SQLITE_OK && result != SQLITE_BUSY) database_->fail();
        return result == SQLITE_OK;
    }

    void commit() override { run("COMMIT"); }
    void rollback() noexcept override {
        sqlite3_exec(database_->handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    bool alive() noexcept override { return true; }

private:
    void run(const char* text) {
        if (sqlite3_exec(database_->handle, text, nullptr, nullptr, nullptr) != SQLITE_OK) database_->fail();
    }

    std::shared_ptr<Database> database_ = std::make_shared<Database>();
};

}  // namespace

std::unique_ptr<Driver> openSqlite(const QString& file, Access access) {
    if (access != Access::Create && !QFileInfo{file}.isFile())
        throw Error{Error::Kind::Unavailable, "el archivo no existe"};
    return std::make_unique<SqliteDriver>(file, access);
}

}  // namespace qarv::db
