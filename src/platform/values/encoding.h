// Windows-1252, which clock files and metafiles use, and the lines of a text file in either encoding.
#pragma once

#include <QByteArray>
#include <QString>

namespace qarv {

QString fromWindows1252(QByteArrayView bytes);
// A character that the code page lacks becomes a question mark.
QByteArray toWindows1252(const QString& text);

// One line as read from a file: UTF-8 when it is valid as such, else Windows-1252. The byte-order mark
// and the line end are dropped.
QString decodeLine(QByteArrayView line);

}  // namespace qarv
