// What the fuzz targets share: the input cut into texts, and a file that holds it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "platform/values/time.h"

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

// An instant that a reader gave for a line it could read lies within the calendar, its time within its day.
inline void expectWithinCalendar(Instant at) {
    static const Date lastDay = Date::of(9999, 12, 31);
    if (at && (at.date > lastDay || at.time > Time::endOfDay())) abort();
}

}  // namespace qarv::fuzz
