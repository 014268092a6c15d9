// The description of a table, taken from its record. Statements and access by name all come from it.
//
//     struct Pth {
//         Text<20> empleado;
//         Text<4> horario;
//
//         QARV_COLUMNS(empleado, horario)
//         static constexpr db::Keys keys{.table = "PTH", .primary = "EMPLEADO"};
//     };
#pragma once

#include <QStringList>

#include <array>
#include <memory>
#include <vector>

#include "platform/values/text.h"
#include "platform/values/value.h"

// Lists the members that are columns, in the table's order. A column is named as its member, in capitals.
#define QARV_COLUMNS(...)                                    \
    static constexpr const char* columnNames = #__VA_ARGS__; \
    template <class Visitor>                                 \
    void visitColumns(Visitor visitor) const {               \
        visitor(__VA_ARGS__);                                \
    }

namespace qarv::db {

// Lists of columns are comma-separated.
struct Keys {
    const char* table = "";
    // The column that the database numbers.
    const char* identity = "";
    // The columns that tell rows apart; the identity when none is given.
    const char* primary = "";
    std::array<const char*, 4> indexes{};
    // Text columns that are stored as given; all others lose their trailing blanks.
    const char* verbatim = "";
    // Whether runs rewrite the table's rows by the thousand, so that a server should leave room for that.
    bool rewrittenInBulk = false;
};

enum class Type { Text, Byte, Short, Long, Real, Date, Time, Instant };

struct Column {
    QString name;
    Type type;
    // Of a text, in characters; 0 is no limit.
    int width;
    ptrdiff_t offset;
    bool verbatim = false;

    Value get(const void* record) const;
    // The member itself, for a reader that knows the column's type.
    template <class Field>
    const Field& member(const void* record) const {
        return *reinterpret_cast<const Field*>(static_cast<const char*>(record) + offset);
    }
    // Converts to the column's type and cuts to its width.
    void set(void* record, const Value& value) const;
    // The same for a text column, without going through a Value: every row read sets its texts so.
    void setText(void* record, QString text) const;
    // Reads the text form of Value::text(); false when the text is not of this column's type.
    bool parse(void* record, const QString& text) const;
};

class Table {
public:
    using Factory = std::shared_ptr<void> (*)();

    Table(const Keys& keys, const char* columnNames, std::vector<Column> columns, Factory factory);
    Table(const Table&) = delete;

    const QString& name() const { return name_; }
    const std::vector<Column>& columns() const { return columns_; }
    const Column* identity() const { return identity_; }
    const std::vector<const Column*>& key() const { return key_; }
    const QStringList& indexes() const { return indexes_; }
    bool rewrittenInBulk() const { return rewrittenInBulk_; }

    // In any case; null when the table has no such column.
    const Column* find(const QString& name) const;
    // These two are for names that the program itself wrote: an unknown one is a logic error.
    const Column& column(const QString& name) const;
    std::vector<const Column*> columns(const QString& names) const;
    const Column& columnAt(ptrdiff_t offset) const;

    std::shared_ptr<void> newRecord() const { return factory_(); }
    bool sameKey(const void* a, const void* b) const;
    bool equal(const void* a, const void* b) const;

private:
    QString name_;
    std::vector<Column> columns_;
    CodeMap<const Column*> byName_;
    const Column* identity_ = nullptr;
    std::vector<const Column*> key_;
    QStringList indexes_;
    bool rewrittenInBulk_;
    Factory factory_;
};

inline ptrdiff_t offsetIn(const void* record, const void* field) {
    return static_cast<const char*>(field) - static_cast<const char*>(record);
}

template <class Field>
constexpr Type typeOf() {
    if (std::is_base_of_v<QString, Field>) return Type::Text;
    if (std::is_same_v<Field, uint8_t>) return Type::Byte;
    if (std::is_same_v<Field, int16_t>) return Type::Short;
    if (std::is_same_v<Field, int32_t>) return Type::Long;
    if (std::is_same_v<Field, double>) return Type::Real;
    if (std::is_same_v<Field, Date>) return Type::Date;
    if (std::is_same_v<Field, Time>) return Type::Time;
    if (std::is_same_v<Field, Instant>) return Type::Instant;
    throw "not a column type";
}

template <class Field>
Column describeField(const void* record, const Field& field) {
    constexpr Type type = typeOf<Field>();
    if constexpr (requires { Field::width; })
        return {{}, type, Field::width, offsetIn(record, &field)};
    else
        return {{}, type, 0, offsetIn(record, &field)};
}

template <class Record>
const Table& tableOf() {
    static const Table table = [] {
        const Record record{};
        std::vector<Column> columns;
        record.visitColumns(
            [&](const auto&... fields) { (columns.push_back(describeField(&record, fields)), ...); });
        return Table{Record::keys, Record::columnNames, std::move(columns),
                     []() -> std::shared_ptr<void> { return std::make_shared<Record>(); }};
    }();
    return table;
}

// The field of a record by its column's name; no value when there is no such column.
template <class Record>
Value fieldOf(const Record& record, const QString& name) {
    const Column* column = tableOf<Record>().find(name);
    return column ? column->get(&record) : Value{};
}

template <class Record>
bool equalRecords(const Record& a, const Record& b) {
    return tableOf<Record>().equal(&a, &b);
}

}  // namespace qarv::db
