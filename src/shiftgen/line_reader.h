// The lines of an input file, which is only read.
#pragma once

#include <QFile>

#include <optional>

namespace qarv::shiftgen {

struct FileLine {
    // From 1, counting the blank lines too.
    int number;
    QString text;
};

class LineReader {
public:
    // What a line holds beyond this is dropped.
    static constexpr int lineWidth = 250;

    explicit LineReader(const QString& path);

    bool isOpen() const { return file_.isOpen(); }
    QString error() const { return file_.errorString(); }
    // For a percentage, without a first pass over the file.
    int64_t estimatedLines() const { return file_.size() / 33; }
    int linesRead() const { return linesRead_; }

    // The next line that is not blank. Throws Refusal when the file cannot be read to its end.
    std::optional<FileLine> next();

private:
    QFile file_;
    int linesRead_ = 0;
};

}  // namespace qarv::shiftgen
