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

// What is gathered before it is written.
constexpr qsizetype pieceBytes = 256 * 1024;

}  // namespace

TraceLog::~TraceLog() {
    writeOut();
}

void TraceLog::setPath(const QString& path) {
    const std::lock_guard lock{mutex_};
    writeOut();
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

void TraceLog::open(QIODevice::OpenMode mode) {
    writeOut();
    file_.close();
    if (file_.fileName().isEmpty()) file_.setFileName(ownLogFile());
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered | mode)) failed();
}

void TraceLog::writeOut() {
    if (used_ == 0) return;
    if (file_.isOpen() && file_.write(gathered_.constData(), used_) != used_) failed();
    used_ = 0;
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
    ++lines_;
    if (!file_.isOpen()) return;
    // Encoded straight into what is gathered, without a text of its own for each line. The bytes are sized
    // once, for a piece and a long line after it, and only the count of those in use moves.
    QString cutLine;
    QStringView shown = line;
    if (line.size() > lineWidth) shown = cutLine = cut(line, lineWidth);
    if (const qsizetype room = used_ + utf8_.requiredSpace(shown.size()) + 1; gathered_.size() < room)
        gathered_.resize(std::max(room, pieceBytes + 8 * lineWidth));
    char* end = utf8_.appendToBuffer(gathered_.data() + used_, shown);
    *end++ = '\n';
    used_ = end - gathered_.constData();
    if (used_ >= pieceBytes) writeOut();
}

void TraceLog::flush() {
    const std::lock_guard lock{mutex_};
    writeOut();
}

void TraceLog::tellFailure(Desktop& desktop) {
    QString told;
    {
        const std::lock_guard lock{mutex_};
        writeOut();
        if (!failure_ || told_) return;
        told_ = true;
        told = "No se pudo escribir la traza " + file_.fileName() + ": " + *failure_ +
               ". El proceso siguió; lo que no se escribió falta en la traza.";
    }
    desktop.message(told, "Traza", Icon::Exclamation);
}

}  // namespace qarv
