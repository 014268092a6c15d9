#include "shared/trace_log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "platform/desktop/desktop.h"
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

void TraceLog::failed() {
    if (!failure_) failure_ = file_.errorString();
}

void TraceLog::flushHeld() {
    if (file_.isOpen() && !file_.flush()) failed();
}

void TraceLog::open(QIODevice::OpenMode mode) {
    flushHeld();
    file_.close();
    if (file_.fileName().isEmpty()) file_.setFileName(ownLogFile());
    if (!file_.open(QIODevice::WriteOnly | mode)) failed();
}

void TraceLog::restart() {
    const std::lock_guard lock{mutex_};
    // What was told belongs to the run before; a new run tells its own first failure.
    if (told_) failure_.reset();
    told_ = false;
    open(QIODevice::Truncate);
    lines_ = 0;
}

void TraceLog::add(const QString& line) {
    const std::lock_guard lock{mutex_};
    if (!file_.isOpen()) open(QIODevice::Append);
    if (file_.isOpen() && file_.write(cut(line, lineWidth).toUtf8().append('\n')) < 0) failed();
    ++lines_;
}

void TraceLog::flush() {
    const std::lock_guard lock{mutex_};
    flushHeld();
}

void TraceLog::tellFailure(Desktop& desktop) {
    QString told;
    {
        const std::lock_guard lock{mutex_};
        flushHeld();
        if (!failure_ || told_) return;
        told_ = true;
        told = "No se pudo escribir la traza " + file_.fileName() + ": " + *failure_ +
               ". El proceso siguió; lo que no se escribió falta en la traza.";
    }
    desktop.message(told, "Traza", Icon::Exclamation);
}

}  // namespace qarv
