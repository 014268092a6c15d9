// The trace log RRU: a UTF-8 text file in which long processes say what they found.
#pragma once

#include <QFile>

#include <mutex>

namespace qarv {

// A log that cannot be written never stops a run.
class TraceLog {
public:
    static constexpr int lineWidth = 1500;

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

    std::mutex mutex_;
    QFile file_;
    int64_t lines_ = 0;
};

}  // namespace qarv
