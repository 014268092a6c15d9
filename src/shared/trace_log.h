// The trace log RRU: a UTF-8 text file in which long processes say what they found.
#pragma once

#include <QFile>
#include <QStringEncoder>

#include <mutex>
#include <optional>

namespace qarv {

class Desktop;

// A log that cannot be written never stops a run, but its first failed write is told. Lines are gathered and
// go to the file in large pieces, as a run may write millions of them; flush() sends what is gathered.
class TraceLog {
public:
    static constexpr int lineWidth = 1500;

    TraceLog() = default;
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;
    ~TraceLog();

    // Without a path, a file of this process alone in the user's data folder.
    void setPath(const QString& path);
    QString path();

    void restart();
    void add(const QString& line);
    // The lines added since the last restart.
    int64_t lines() const { return lines_; }
    void flush();

    // Writes out what is held, and tells the user, once for each run, of the first write that failed
    // since the last restart, naming the file. Under the process host that goes to standard error.
    void tellFailure(Desktop& desktop);

private:
    void open(QIODevice::OpenMode mode);
    // The one place where the gathered lines reach the file.
    void writeOut();
    // Keeps the first failure of a run.
    void failed();

    std::mutex mutex_;
    QFile file_;
    QStringEncoder utf8_{QStringEncoder::Utf8};
    QByteArray gathered_;
    // The bytes of gathered_ that hold lines.
    qsizetype used_ = 0;
    int64_t lines_ = 0;
    std::optional<QString> failure_;
    bool told_ = false;
};

}  // namespace qarv
