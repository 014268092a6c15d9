/*
 * Carries a statement's text and its values side by side, so that joining pieces keeps the nth
 * question mark with the nth value, and can write both out as one readable text.
 */
#include "platform/db/sql.h"

#include <QRegularExpression>

#include "platform/values/picture.h"

namespace qarv::db {
namespace {

QString literal(const Value& value) {
    if (value.isNull()) return "NULL";
    if (const auto* text = value.as<QString>()) return fnSqlFmt(*text);
    if (const auto* time = value.as<Time>()) return QString::number(time->number());
    if (value.isNumber()) return value.text();
    // An instant at midnight is written as its date alone.
    const bool hasTime = value.as<Instant>() && value.time().sinceMidnight() > 0;
    return fnSqlFmt(yyyymmdd(value.date()) + (hasTime ? " " + hhmmss(value.time()) : QString{}));
}

}  // namespace

Sql Sql::withValues(QString text, std::vector<Value> values) {
    Sql sql{std::move(text)};
    sql.values_ = std::move(values);
    return sql;
}

Sql Sql::list(std::vector<Value> values) {
    // IN (NULL) is true for no row, and returning here keeps the size minus one below from going
    // under zero.
    if (values.empty()) return "(NULL)";
    const QString marks = QString{", ?"}.repeated(static_cast<qsizetype>(values.size()) - 1);
    return withValues("(?" + marks + ")", std::move(values));
}

Sql& Sql::operator+=(const Sql& more) {
    text_ += more.text_;
    values_.insert(values_.end(), more.values_.begin(), more.values_.end());
    return *this;
}

QString Sql::toString() const {
    QString written;
    auto value = values_.begin();
    bool quoted = false;
    for (const QChar c : text_) {
        // A doubled quote flips this twice and so stays inside the literal: "A = '?' AND B = ?"
        // with 5 gives "A = '?' AND B = 5".
        if (c == u'\'') quoted = !quoted;
        if (c == u'?' && !quoted && value != values_.end())
            written += literal(*value++);
        else
            written += c;
    }
    return written;
}

QString fnSqlFmt(const QString& text) {
    return "'" + QString{text}.replace("'", "''") + "'";
}

bool isPlainIdentifier(const QString& name) {
    // Unlike $, \z refuses a trailing newline; an empty name fails too.
    static const QRegularExpression form{R"(\A[A-Za-z_][A-Za-z0-9_]*\z)"};
    return form.match(name).hasMatch();
}

}  // namespace qarv::db
