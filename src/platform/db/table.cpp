/*
 * Reads and writes a record's members through byte offsets, so that the same code serves records
 * of different types. The Table constructor pairs the described columns with their names, then
 * indexes them by name and resolves the identity and the key through that index. Lookups hand out
 * pointers and references into the table's own column list, valid as long as the table lives.
 * Parsed text reaches the record through Column::set, which converts it to the column's type.
 */
#include "platform/db/table.h"

#include <cmath>
#include <stdexcept>

namespace qarv::db {
namespace {

// T must be the type that the column's Type stands for, since the cast checks nothing. A member of
// a class derived from QString is reached as its QString base.
template <class T>
T& field(void* record, const Column& column) {
    return *reinterpret_cast<T*>(static_cast<char*>(record) + column.offset);
}

template <class T>
const T& field(const void* record, const Column& column) {
    return *reinterpret_cast<const T*>(static_cast<const char*>(record) + column.offset);
}

// "empleado, horario" becomes EMPLEADO and HORARIO, so the macro's member list and the lists in
// Keys meet in one form.
QStringList splitNames(const QString& names) {
    return names.toUpper().remove(u' ').split(u',', Qt::SkipEmptyParts);
}

// Empty text gives a default T and is no failure; only text that fromIso rejects gives no value.
template <class T>
std::optional<Value> parseIso(const QString& text) {
    if (text.isEmpty()) return T{};
    const auto parsed = T::fromIso(text);
    return parsed ? std::optional<Value>{*parsed} : std::nullopt;
}

// Empty text counts as 0, while infinities and NaN are refused for every numeric type.
std::optional<Value> parseNumber(const QString& text, Type type) {
    bool valid = true;
    const double number = text.isEmpty() ? 0 : text.toDouble(&valid);
    if (!valid || !std::isfinite(number)) return std::nullopt;
    if (type == Type::Real) return number;
    const int32_t whole = toInt32(number);
    const bool fits = type == Type::Byte ? std::in_range<uint8_t>(whole)
                                         : type == Type::Long || std::in_range<int16_t>(whole);
    // Comparing with the double refuses fractions, as 2.5 equals no whole number. 300 is whole but
    // fits no Byte, while a Short takes it.
    return whole == number && fits ? std::optional<Value>{whole} : std::nullopt;
}

}  // namespace

Value Column::get(const void* record) const {
    switch (type) {
        case Type::Text: return field<QString>(record, *this);
        case Type::Byte: return field<uint8_t>(record, *this);
        case Type::Short: return field<int16_t>(record, *this);
        case Type::Long: return field<int32_t>(record, *this);
        case Type::Real: return field<double>(record, *this);
        case Type::Date: return field<Date>(record, *this);
        case Type::Time: return field<Time>(record, *this);
        case Type::Instant: return field<Instant>(record, *this);
    }
    return {};
}

void Column::set(void* record, const Value& value) const {
    switch (type) {
        case Type::Text:
            field<QString>(record, *this) = width ? cut(value.text(), width) : value.text();
            break;
        case Type::Byte: field<uint8_t>(record, *this) = static_cast<uint8_t>(toInt32(value.number())); break;
        case Type::Short:
            field<int16_t>(record, *this) = static_cast<int16_t>(toInt32(value.number()));
            break;
        case Type::Long: field<int32_t>(record, *this) = toInt32(value.number()); break;
        case Type::Real: field<double>(record, *this) = value.number(); break;
        case Type::Date: field<Date>(record, *this) = value.date(); break;
        case Type::Time: field<Time>(record, *this) = value.time(); break;
        case Type::Instant:
            // A value that holds no Instant gives its date with a default time.
            field<Instant>(record, *this) =
                value.as<Instant>() ? *value.as<Instant>() : Instant{value.date(), {}};
            break;
    }
}

void Column::setText(void* record, QString text) const {
    field<QString>(record, *this) = width && text.size() > width ? cut(text, width) : std::move(text);
}

bool Column::parse(void* record, const QString& text) const {
    std::optional<Value> value;
    switch (type) {
        case Type::Text: value = text; break;
        case Type::Date: value = parseIso<Date>(text); break;
        case Type::Time: value = parseIso<Time>(text); break;
        case Type::Instant: value = parseIso<Instant>(text); break;
        default: value = parseNumber(text, type);
    }
    // Text that cannot be parsed leaves the record as it was.
    if (value) set(record, *value);
    return value.has_value();
}

Table::Table(const Keys& keys, const char* columnNames, std::vector<Column> described, Factory factory)
    : name_(keys.table),
      columns_(std::move(described)),
      rewrittenInBulk_(keys.rewrittenInBulk),
      factory_(factory) {
    const QStringList names = splitNames(columnNames);
    const QStringList verbatim = splitNames(keys.verbatim);
    // Names and columns come from the same member list, so position pairs them. byName_ and key_
    // keep pointers to the elements, so columns_ must not grow or be reordered from here on.
    for (qsizetype i = 0; Column & each : columns_) {
        each.name = names[i++];
        each.verbatim = verbatim.contains(each.name);
        byName_[each.name] = &each;
    }
    // These lookups need byName_ filled, and throw when Keys names a column that the table lacks.
    if (*keys.identity) identity_ = &column(keys.identity);
    key_ = columns(*keys.primary ? keys.primary : keys.identity);
    for (const char* index : keys.indexes)
        if (index) indexes_ += index;
}

const Column* Table::find(const QString& name) const {
    const auto* found = findIn(byName_, name);
    return found ? *found : nullptr;
}

const Column& Table::column(const QString& name) const {
    if (const Column* found = find(name)) return *found;
    throw std::logic_error{(name_ + " has no column " + name).toStdString()};
}

std::vector<const Column*> Table::columns(const QString& names) const {
    std::vector<const Column*> found;
    for (const QString& name : splitNames(names)) found.push_back(&column(name));
    return found;
}

const Column& Table::columnAt(ptrdiff_t offset) const {
    const auto found = std::ranges::find(columns_, offset, &Column::offset);
    if (found == columns_.end())
        throw std::logic_error{"the member is not a column of " + name_.toStdString()};
    return *found;
}

// Compares text forms through sameCode, where equal compares the values themselves. Without key
// columns, any two records match.
bool Table::sameKey(const void* a, const void* b) const {
    return std::ranges::all_of(
        key_, [&](const Column* each) { return sameCode(each->get(a).text(), each->get(b).text()); });
}

bool Table::equal(const void* a, const void* b) const {
    return std::ranges::all_of(columns_, [&](const Column& each) { return each.get(a) == each.get(b); });
}

}  // namespace qarv::db
