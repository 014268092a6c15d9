// The user's own folders, and files that are written whole or reported.
#pragma once

#include <QSaveFile>
#include <QString>

namespace qarv {

// A folder under the user's data folder that only the user can enter; it is created when missing.
QString userFolder(const QString& name);

// Takes the place of the old file only at commit(). Throws Refusal when it cannot be written.
class OutputFile {
public:
    explicit OutputFile(const QString& path);

    QIODevice& device() { return file_; }
    void write(const QByteArray& bytes);
    void commit();

private:
    [[noreturn]] void fail() const;

    QSaveFile file_;
};

void writeFile(const QString& path, const QByteArray& bytes);

}  // namespace qarv
