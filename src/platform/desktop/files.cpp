/*
 * Makes folders for the user alone and writes files through QSaveFile: an OutputFile destroyed
 * before commit() leaves the old file as it was, and a failed open, write or commit throws
 * Refusal.
 */
#include "platform/desktop/files.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/desktop/failure.h"

namespace qarv {

QString userFolder(const QString& name) {
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/qarv/" + name;
    // Permissions are set only on a folder made here; an existing one keeps its own.
    if (!QDir{path}.exists() && QDir{}.mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

OutputFile::OutputFile(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::WriteOnly)) fail();
}

void OutputFile::write(const QByteArray& bytes) {
    if (file_.write(bytes) != bytes.size()) fail();
}

void OutputFile::commit() {
    if (!file_.commit()) fail();
}

void OutputFile::fail() const {
    throw Refusal{"No se pudo escribir el archivo " + file_.fileName() + "|" + file_.errorString(), "Error",
                  Icon::Stop};
}

void writeFile(const QString& path, const QByteArray& bytes) {
    OutputFile file{path};
    file.write(bytes);
    file.commit();
}

}  // namespace qarv
