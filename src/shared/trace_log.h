// The trace log RRU: a UTF-8 text file in which long processes say what they found.
#pragma once

#include <QFile>
#include <QStringEncoder>

#include <mutex>

namespace qarv {

// A log that cannot be written never stops a run. Lines are gathered and go to the file in large pieces, as a
// run may write millions of them; flush() sends what is gathered.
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

private:
    void open(QIODevice::OpenMode mode);
    // The one place where the gathered lines reach the file.
    void writeOut();

    std::mutex mutex_;
    QFile file_;
    QStringEncoder utf8_{QStringEncoder::Utf8};
    QByteArray gathered_;
    int64_t lines_ = 0;
};

}  // namespace qarv
