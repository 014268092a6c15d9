#include "platform/db/sqlite_forms.h"

namespace qarv::db {
namespace {

constexpr int widestCode = 20;
constexpr const char* insertSuffix = "_FORM_INSERT";
constexpr const char* updateSuffix = "_FORM_UPDATE";

// Codes are the short texts and those of the key, unless the table keeps them as given.
bool isKept(const Table& table, const Column& column) {
    if (column.type == Type::Date || column.type == Type::Instant) return true;
    const bool inKey = std::ranges::count(table.key(), &column) > 0;
    return column.type == Type::Text && !column.verbatim && (column.width <= widestCode || inKey);
}

// The date functions write what they read, 30 February included, unless a modifier makes them work the date
// out; then they write a value in form unchanged, and any other changed or as NULL.
QString dateIn(const QString& format, const QString& value) {
    return "strftime('" + format + "', " + value + ", '+0 days')";
}

QString needsChange(const Column& column) {
    const QString value = "new." + column.name;
    switch (column.type) {
        case Type::Text: return value + " GLOB '* '";
        case Type::Date: return value + " IS NOT " + dateIn("%Y-%m-%d", value);
        default: return value + " IS NOT " + dateIn("%Y-%m-%dT%H:%M:%f", value);
    }
}

// A date, alone or followed by a blank or a 'T' and a time to the minute, to the second or to a fraction of
// it, that names a day and a time that exist. The date functions alone would take 30 February for 2 March,
// 24:30 for the next day, and shift a time by its zone.
QString readable(const QString& value) {
    const QString toTheSecond =
        QString{
            "(CASE length(%1) WHEN 10 THEN %1 || ' 00:00:00' WHEN 16 THEN %1 || ':00' ELSE substr(%1, 1, 19) END)"}
            .arg(value);
    return QString{
        "%2 GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9][ T][0-9][0-9]:[0-9][0-9]:[0-9][0-9]'"
        " AND %3 = substr(%2, 1, 10) || ' ' || substr(%2, 12)"
        " AND (length(%1) <= 19 OR substr(%1, 20, 2) GLOB '.[0-9]' AND substr(%1, 21) NOT GLOB '*[^0-9]*')"}
        .arg(value, toTheSecond, dateIn("%Y-%m-%d %H:%M:%S", toTheSecond));
}

// A code loses its trailing blanks; a date or a date-time is written in form, a blank one as NULL, and one
// that cannot be read is refused with the statement that wrote it.
QString inForm(const Table& table, const Column& column) {
    const QString trimmed = "rtrim(" + column.name + ")";
    if (column.type == Type::Text) return trimmed;
    const bool date = column.type == Type::Date;
    const QString form = dateIn(date ? "%Y-%m-%d" : "%Y-%m-%dT%H:%M:%f", trimmed);
    const QString refusal =
        table.name() + "." + column.name +
        (date ? " no es una fecha como 2026-03-02" : " no es una fecha y hora como 2026-03-02 08:00:59");
    return QString{
        "CASE WHEN %1 IS NULL OR trim(%1) = '' THEN NULL WHEN %2 THEN %3 ELSE RAISE(ABORT, '%4') END"}
        .arg(column.name, readable(trimmed), form, refusal);
}

}  // namespace

QStringList formTriggers(const Table& table) {
    QStringList names;
    QStringList tests;
    QStringList assignments;
    for (const Column& column : table.columns()) {
        if (!isKept(table, column)) continue;
        names += column.name;
        tests += needsChange(column);
        assignments += column.name + " = " + inForm(table, column);
    }
    if (names.isEmpty()) return {};
    const QString& name = table.name();
    const QString when = " WHEN " + tests.join(" OR ");
    // An insert that needs it sets a column to itself, and the trigger on updates does the rest.
    return {"CREATE TRIGGER " + name + updateSuffix + " AFTER UPDATE OF " + names.join(", ") + " ON " + name +
                when + " BEGIN UPDATE " + name + " SET " + assignments.join(", ") +
                " WHERE rowid = new.rowid; END",
            "CREATE TRIGGER " + name + insertSuffix + " AFTER INSERT ON " + name + when + " BEGIN UPDATE " +
                name + " SET " + names.front() + " = " + names.front() + " WHERE rowid = new.rowid; END"};
}

}  // namespace qarv::db
