// The embedded engine, through SQLite's own interface: bulk runs spend most of their time here.

#include <sqlite3.h>

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/db/column_reader.h"
#include "platform/db/connection.h"
#include "platform/db/driver.h"
#include "platform/values/picture.h"

namespace qarv::db {
namespace {

constexpr int lockPatienceMs = 5000;

// Bound texts are UTF-8, at most three bytes for a unit of UTF-16, and dates and date-times their ISO form;
// a value and a record's column make room for them alike.
constexpr size_t utf8PerUnit = 3;
constexpr size_t isoDateBytes = 10;
constexpr size_t isoInstantBytes = 23;

// Writes the digits of `value` into the `width` characters that end at `end`, as a picture fills them.
void putDigits(char* end, int width, int value) {
    for (; width-- > 0; value /= 10) *--end = static_cast<char>('0' + value % 10);
}

char* putIso(Date date, char* at) {
    int year = 0, month = 0, day = 0;
    date.toQDate().getDate(&year, &month, &day);
    putDigits(at + 4, 4, year);
    at[4] = '-';
    putDigits(at + 7, 2, month);
    at[7] = '-';
    putDigits(at + 10, 2, day);
    return at + 10;
}

// A run binds the same few dates row after row, so each is written out once.
class IsoDays {
public:
    char* put(Date date, char* at) {
        Slot& slot = slots_[static_cast<uint32_t>(date.number()) % slots_.size()];
        if (slot.number != date.number()) {
            slot.number = date.number();
            putIso(date, slot.bytes.data());
        }
        return std::copy(slot.bytes.begin(), slot.bytes.end(), at);
    }

private:
    struct Slot {
        int32_t number = -1;
        std::array<char, isoDateBytes> bytes{};
    };
    std::array<Slot, 64> slots_{};
};

// What an insert stepped row after row is bound to, kept with its statement: each text in a slot of its own,
// so that a text that comes again as it was bound, as most of a run's codes do, stays bound. SQLite reads a
// bound text only when it steps.
struct RowBindings {
    struct Slot {
        size_t offset = 0, room = 0;
        // The bytes of the text bound from the slot; none when the parameter holds no text of it.
        std::optional<size_t> size;
    };
    std::vector<char> bytes;
    std::vector<Slot> slots;
    // Where each text of the row in hand lies among the cursor's bytes, and its size; none for a value that
    // is not bound as text.
    std::vector<std::optional<std::pair<size_t, size_t>>> texts;

    // Gives every parameter room for twice its text, and forgets what was bound: every one is bound again.
    void place() {
        size_t end = 0;
        for (size_t i = 0; i < slots.size(); ++i) {
            const size_t size = texts[i] ? texts[i]->second : 0;
            slots[i] = {end, texts[i] ? std::max<size_t>(16, 2 * size) : 0, std::nullopt};
            end += slots[i].room;
        }
        bytes.assign(end, 0);
    }
};

// Statements stay prepared between uses. Cursors share this, so none can outlive its database.
struct Database {
    sqlite3* handle = nullptr;
    QHash<QString, sqlite3_stmt*> idle;
    // The statement that ended last, kept apart so that a run that steps one statement row after row finds
    // it again without hashing its text each time.
    QString recentText;
    sqlite3_stmt* recent = nullptr;
    // The bytes that the last cursor bound its texts from, for the next one to fill.
    std::vector<char> spare;
    IsoDays days;
    std::unordered_map<sqlite3_stmt*, RowBindings> rowBindings;

    ~Database() {
        forgetStatements();
        sqlite3_close(handle);
    }

    sqlite3_stmt* take(const QString& text) {
        if (recent && recentText.size() == text.size() &&
            (recentText.constData() == text.constData() || recentText == text))
            return std::exchange(recent, nullptr);
        const auto found = idle.find(text);
        return found == idle.end() ? nullptr : std::exchange(*found, nullptr);
    }

    void giveBack(const QString& text, sqlite3_stmt* statement) {
        constexpr int mostStatements = 200;
        if (recent) finalize(std::exchange(idle[recentText], std::exchange(recent, nullptr)));
        if (idle.size() > mostStatements) forgetStatements();
        recentText = text;
        recent = statement;
    }

    void forgetStatements() {
        for (sqlite3_stmt* statement : std::as_const(idle)) finalize(statement);
        idle.clear();
        finalize(std::exchange(recent, nullptr));
    }

    void finalize(sqlite3_stmt* statement) {
        if (!statement) return;
        rowBindings.erase(statement);
        sqlite3_finalize(statement);
    }

    [[noreturn]] void fail() const {
        const int code = sqlite3_extended_errcode(handle);
        const bool busy = (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_READONLY;
        const bool duplicate = code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY;
        using enum Error::Kind;
        throw Error{busy ? Busy : duplicate ? Duplicate : Failed, QString::fromUtf8(sqlite3_errmsg(handle))};
    }
};

char* putIso(Instant instant, char* at, IsoDays& days) {
    const Instant normal = Instant::fromTicks(instant.ticks());
    at = days.put(normal.date, at);
    const Time time = normal.time;
    *at = 'T';
    putDigits(at + 3, 2, time.hour());
    at[3] = ':';
    putDigits(at + 6, 2, time.minute());
    at[6] = ':';
    putDigits(at + 9, 2, time.second());
    at[9] = '.';
    putDigits(at + 13, 3, time.sinceMidnight() % ticksPerSecond * 10);
    return at + 13;
}

// The most bytes that a value takes when it is bound as text.
size_t roomFor(const Value& value) {
    if (const auto* text = value.as<QString>()) return utf8PerUnit * static_cast<size_t>(text->size());
    if (value.isNull()) return 0;
    if (value.as<Date>()) return isoDateBytes;
    if (value.as<Instant>()) return isoInstantBytes;
    return 0;
}

// Writes the UTF-8 of a text at `at`, which has room for it, and answers where it ends. Codes are nearly
// always ASCII, which is copied as it goes.
char* putUtf8(QStringView text, char* at) {
    char* written = at;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            const QByteArray utf8 = text.toUtf8();
            return std::copy(utf8.begin(), utf8.end(), at);
        }
        *written++ = static_cast<char>(c.unicode());
    }
    return written;
}

// Writes the text that a value is bound as and answers where it ends; null when it is not bound as text.
char* putText(const Value& value, char* at, IsoDays& days) {
    if (const auto* text = value.as<QString>()) return putUtf8(*text, at);
    if (value.isNull()) return nullptr;
    if (const auto* date = value.as<Date>()) return days.put(*date, at);
    if (const auto* instant = value.as<Instant>()) return putIso(*instant, at, days);
    return nullptr;
}

int bindOther(sqlite3_stmt* statement, int place, const Value& value) {
    if (const auto* integer = value.as<int64_t>()) return sqlite3_bind_int64(statement, place, *integer);
    if (const auto* real = value.as<double>()) return sqlite3_bind_double(statement, place, *real);
    if (const auto* time = value.as<Time>()) return sqlite3_bind_int(statement, place, time->number());
    return sqlite3_bind_null(statement, place);
}

// What bindRecord() takes of a column, as roomFor(), putText() and bindOther() take it of a value.
size_t roomFor(const Column& column, const void* record) {
    switch (column.type) {
        case Type::Text: return utf8PerUnit * static_cast<size_t>(column.member<QString>(record).size());
        case Type::Date: return isoDateBytes;
        case Type::Instant: return isoInstantBytes;
        default: return 0;
    }
}

char* putText(const Column& column, const void* record, char* at, IsoDays& days) {
    switch (column.type) {
        case Type::Text: return putUtf8(storedText(column, record), at);
        case Type::Date: {
            const Date date = column.member<Date>(record);
            return date ? days.put(date, at) : nullptr;
        }
        case Type::Instant: {
            const Instant instant = column.member<Instant>(record);
            return instant ? putIso(instant, at, days) : nullptr;
        }
        default: return nullptr;
    }
}

int bindNumber(sqlite3_stmt* statement, int place, const Column& column, const void* record) {
    switch (column.type) {
        case Type::Byte: return sqlite3_bind_int64(statement, place, column.member<uint8_t>(record));
        case Type::Short: return sqlite3_bind_int64(statement, place, column.member<int16_t>(record));
        case Type::Long: return sqlite3_bind_int64(statement, place, column.member<int32_t>(record));
        case Type::Real: return sqlite3_bind_double(statement, place, column.member<double>(record));
        case Type::Time: return sqlite3_bind_int(statement, place, column.member<Time>(record).number());
        default: return sqlite3_bind_null(statement, place);
    }
}

class SqliteCursor final : public Cursor {
public:
    SqliteCursor(std::shared_ptr<Database> database, const QString& text)
        : database_(std::move(database)), text_(text), bytes_(std::move(database_->spare)) {
        statement_ = database_->take(text);
        if (!statement_ && sqlite3_prepare_v2(database_->handle, text.toUtf8().constData(), -1, &statement_,
                                              nullptr) != SQLITE_OK)
            database_->fail();
    }

    ~SqliteCursor() override {
        // The texts stay bound from bytes that the next cursor will fill: they are never read, as every use
        // of a statement binds all of its values before it steps.
        sqlite3_reset(statement_);
        database_->giveBack(text_, statement_);
        database_->spare = std::move(bytes_);
    }

    // The texts are bound from bytes that the cursor keeps until it ends, so that SQLite need not copy each
    // one: a row of sixty columns would otherwise cost sixty allocations. The bytes pass from one cursor to
    // the next, and the room is found first so that they do not move while they are bound.
    void bind(std::span<const Value> values) {
        if (std::cmp_not_equal(sqlite3_bind_parameter_count(statement_), values.size()))
            throw Error{Error::Kind::Failed, "the statement and its values do not match"};
        // What the statement held from its rows is bound anew here.
        database_->rowBindings.erase(statement_);
        size_t room = 0;
        for (const Value& value : values) room += roomFor(value);
        if (bytes_.size() < room) bytes_.resize(room);
        char* free = bytes_.data();
        for (int place = 1; const Value& value : values) {
            char* const start = free;
            int result = SQLITE_OK;
            if (char* const end = putText(value, start, database_->days)) {
                free = end;
                result = sqlite3_bind_text(statement_, place, end == start ? "" : start,
                                           static_cast<int>(end - start), SQLITE_STATIC);
            } else {
                result = bindOther(statement_, place, value);
            }
            if (result != SQLITE_OK) database_->fail();
            ++place;
        }
    }

    // The same for a row of a table bound straight from its record, every column but the identity, each as
    // it is stored: this is how a run's rows are inserted. Each text is written first among the cursor's
    // bytes and bound again only when it differs from what its parameter holds.
    void bindRecord(const Table& table, const void* record) {
        const int columns = static_cast<int>(table.columns().size()) - (table.identity() ? 1 : 0);
        if (sqlite3_bind_parameter_count(statement_) != columns)
            throw Error{Error::Kind::Failed, "the statement and its record do not match"};
        size_t room = 0;
        for (const Column& column : table.columns()) room += roomFor(column, record);
        if (bytes_.size() < room) bytes_.resize(room);

        RowBindings& bound = database_->rowBindings[statement_];
        bool fits = bound.slots.size() == static_cast<size_t>(columns);
        bound.slots.resize(static_cast<size_t>(columns));
        bound.texts.clear();
        char* free = bytes_.data();
        for (const Column& column : table.columns()) {
            if (&column == table.identity()) continue;
            char* const end = putText(column, record, free, database_->days);
            if (!end) {
                bound.texts.emplace_back();
                continue;
            }
            const auto size = static_cast<size_t>(end - free);
            fits = fits && size <= bound.slots[bound.texts.size()].room;
            bound.texts.emplace_back(std::pair{static_cast<size_t>(free - bytes_.data()), size});
            free = end;
        }
        if (!fits) bound.place();

        for (size_t i = 0; const Column& column : table.columns()) {
            if (&column == table.identity()) continue;
            const int place = static_cast<int>(i) + 1;
            RowBindings::Slot& slot = bound.slots[i];
            const auto& text = bound.texts[i++];
            if (!text) {
                slot.size.reset();
                if (bindNumber(statement_, place, column, record) != SQLITE_OK) database_->fail();
                continue;
            }
            const auto [offset, size] = *text;
            char* const kept = bound.bytes.data() + slot.offset;
            if (slot.size == size && (size == 0 || std::memcmp(kept, bytes_.data() + offset, size) == 0))
                continue;
            slot.size.reset();
            if (size > 0) std::memcpy(kept, bytes_.data() + offset, size);
            if (sqlite3_bind_text(statement_, place, size == 0 ? "" : kept, static_cast<int>(size),
                                  SQLITE_STATIC) != SQLITE_OK)
                database_->fail();
            slot.size = size;
        }
    }

    bool next() override {
        if (done_) return false;
        const int result = sqlite3_step(statement_);
        done_ = result != SQLITE_ROW;
        if (done_ && result != SQLITE_DONE) database_->fail();
        return !done_;
    }

    bool isNull(int column) const override { return sqlite3_value_type(valueOf(column)) == SQLITE_NULL; }
    double real(int column) const override { return sqlite3_value_double(valueOf(column)); }
    Instant instant(int column) const override {
        sqlite3_value* const value = valueOf(column);
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        if (!bytes) return {};
        return reader_.instant(column, bytes, trimmedSize(value, bytes));
    }

    QString text(int column) const override {
        sqlite3_value* const value = valueOf(column);
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        if (!bytes || !*bytes) return {};
        return reader_.text(column, bytes, trimmedSize(value, bytes));
    }

private:
    // The row's value itself, read without the statement's checks for each of its texts and sizes; only this
    // connection's thread reads it, as the statement's own calls would.
    sqlite3_value* valueOf(int column) const { return sqlite3_column_value(statement_, column); }

    static int trimmedSize(sqlite3_value* value, const char* bytes) {
        int size = sqlite3_value_bytes(value);
        while (size > 0 && bytes[size - 1] == ' ') --size;
        return size;
    }

    std::shared_ptr<Database> database_;
    QString text_;
    sqlite3_stmt* statement_ = nullptr;
    std::vector<char> bytes_;
    ColumnReader reader_;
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
    bool insertsRecords() const override { return true; }
    void insertRecord(const QString& text, const Table& table, const void* record) override {
        SqliteCursor cursor{database_, text};
        cursor.bindRecord(table, record);
        while (cursor.next()) continue;
    }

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
