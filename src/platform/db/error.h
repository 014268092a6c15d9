// What a database operation throws.
#pragma once

#include <QString>

#include <exception>

namespace qarv::db {

struct Error : std::exception {
    enum class Kind {
        Failed,
        // The database is missing, is not ours, or cannot be reached.
        Unavailable,
        // Another user holds the turn to write, or the database can only be read.
        Busy,
        // The key is taken.
        Duplicate,
        // Someone else changed or deleted the row since it was read.
        Changed,
    };

    explicit Error(Kind kind, QString driverMessage = {})
        : kind(kind), driverMessage(std::move(driverMessage)) {}

    const char* what() const noexcept override { return "database error"; }
    // The kind in words, for the user.
    QString text() const;
    // The text, a blank and the driver's message.
    QString summary() const { return text() + " " + driverMessage; }
    // Whether the statement that failed added rows to the table, as an insert or in bulk.
    bool addingTo(const QString& name) const {
        return table.compare(name, Qt::CaseInsensitive) == 0 &&
               (statement.startsWith("INSERT INTO ") || statement.startsWith("COPY "));
    }

    Kind kind;
    QString driverMessage;
    // With its values written in.
    QString statement;
    QString table;
};

}  // namespace qarv::db
