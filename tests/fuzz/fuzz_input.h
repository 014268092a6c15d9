// What the fuzz targets share: the input cut into texts, and a file that holds it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace qarv::fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray{reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

// As a caller or a database hands a text over: UTF-8, up to the first NUL.
inline QString textOf(const uint8_t* data, size_t size) {
    const QByteArray bytes = bytesOf(data, size);
    return QString::fromUtf8(bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0')));
}

// The input written to one file, which every run of the target reuses.
inline QString fileOf(const QByteArray& bytes) {
    static QTemporaryDir folder;
    const QString path = folder.filePath("input.txt");
    QFile file{path};
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) abort();
    return path;
}

}  // namespace qarv::fuzz
