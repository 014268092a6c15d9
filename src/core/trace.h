// How a long process begins its trace log and shows it afterwards.
#pragma once

#include "shared/context.h"

namespace qarv::core {

// Opens a file with its associated program. When that fails it says why, and shows the file in a viewer
// of its own.
void oAbrirArchivo(Desktop& desktop, const QString& path);

// Shows the log, if its file exists.
void abreTraza(Context& ctx);

// The log of one run, which is shown only when the run has something to say.
class RunTrace {
public:
    // Begins with an empty log.
    explicit RunTrace(Context& ctx);

    // The title followed by today's date; then the user; then the range, when there is one.
    void writeHeader(const QString& title, std::optional<DateRange> range = {});
    // The pieces of that, for a header that has other lines among them.
    void writeTitle(const QString& title);
    void writeUser();
    void writeRange(DateRange range);
    void endHeader() { headerLines_ = ctx_.log.lines(); }

    // Shows the log when it has grown past its header, and otherwise empties it. Whether it was shown.
    bool muestraTraza();
    // The same, and when nothing was shown after a run that was done, the user is told that it ended.
    void muestraTraza(Outcome outcome);

private:
    Context& ctx_;
    int64_t headerLines_ = 0;
};

}  // namespace qarv::core
