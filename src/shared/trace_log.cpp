#include "shared/trace_log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "platform/desktop/files.h"
#include "platform/values/text.h"

namespace qarv {
namespace {

// Each process has a file of its own, so the old ones are swept away here.
QString ownLogFile() {
    const QDir folder{userFolder("trazas")};
    const QDateTime now = QDateTime::currentDateTime();
    for (const QFileInfo& log : folder.entryInfoList({"RRU-*.txt"}, QDir::Files))
        if (log.lastModified() < now.addDays(-30)) QFile::remove(log.filePath());
    return folder.filePath(QString{"RRU-%1-%2.txt"}
                               .arg(now.toString("yyyyMMdd-HHmmss"))
                               .arg(QCoreApplication::applicationPid()));
}

}  // namespace

void TraceLog::setPath(const QString& path) {
    const std::lock_guard lock{mutex_};
    file_.close();
    file_.setFileName(path);
}

QString TraceLog::path() {
    const std::lock_guard lock{mutex_};
    if (file_.fileName().isEmpty()) file_.setFileName(ownLogFile());
    return file_.fileName();
}

void TraceLog::open(QIODevice::OpenMode mode) {
    file_.close();
    if (file_.fileName().isEmpty()) file_.setFileName(ownLogFile());
    file_.open(QIODevice::WriteOnly | mode);
}

void TraceLog::restart() {
    const std::lock_guard lock{mutex_};
    open(QIODevice::Truncate);
    lines_ = 0;
}

void TraceLog::add(const QString& line) {
    const std::lock_guard lock{mutex_};
    if (!file_.isOpen()) open(QIODevice::Append);
    if (file_.isOpen()) file_.write(cut(line, lineWidth).toUtf8().append('\n'));
    ++lines_;
}

void TraceLog::flush() {
    const std::lock_guard lock{mutex_};
    if (file_.isOpen()) file_.flush();
}

}  // namespace qarv
