// A statement, or a piece of one, together with the values bound to its question marks.
#pragma once

#include <QString>

#include <vector>

#include "platform/values/value.h"

namespace qarv::db {

class Sql {
public:
    Sql() = default;
    template <class... Values>
    Sql(const char* text, const Values&... values) : Sql(QString::fromUtf8(text), values...) {}
    template <class... Values>
    explicit Sql(QString text, const Values&... values) : text_(std::move(text)), values_{Value{values}...} {}

    static Sql withValues(QString text, std::vector<Value> values);
    // "(?, ?, ?)" for an IN list; an empty list matches nothing.
    static Sql list(std::vector<Value> values);

    Sql& operator+=(const Sql& more);
    friend Sql operator+(Sql sql, const Sql& more) { return sql += more; }

    bool empty() const { return text_.isEmpty(); }
    const QString& text() const { return text_; }
    const std::vector<Value>& values() const { return values_; }

    // With its values written in, for a trace line, a stop message or the clipboard. Never executed.
    QString toString() const;

private:
    QString text_;
    std::vector<Value> values_;
};

// A text as an SQL literal: in single quotes, those inside doubled.
QString fnSqlFmt(const QString& text);

// Whether a name that comes from outside can stand in a statement: letters, digits and underscores.
bool isPlainIdentifier(const QString& name);

}  // namespace qarv::db
