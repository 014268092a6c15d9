// The trace lines of an engine's run: those that are always written, and those that follow its debug switch.
#pragma once

#include "platform/values/decimal.h"
#include "platform/values/picture.h"
#include "platform/values/text.h"
#include "shared/trace_log.h"

namespace qarv::shiftgen {

// A line is given in pieces, which are put together only when it is written. A date becomes yyyymmdd and
// a time hh:mm.
class Tracer {
public:
    // Writes nothing.
    Tracer() = default;
    Tracer(TraceLog& log, bool debug) : log_(&log), asked_(debug), on_(debug) {}

    bool on() const { return on_; }

    template <class... Pieces>
    void debug(const Pieces&... pieces) const {
        if (on_) always(pieces...);
    }

    template <class... Pieces>
    void always(const Pieces&... pieces) const {
        if (log_) log_->add((QString{} + ... + written(pieces)));
    }

    // From now on turnTo() switches the debug lines on for this employee alone, unless the code is blank.
    void follow(const QString& employee, bool anywhereInCode) {
        followed_ = clip(employee);
        anywhereInCode_ = anywhereInCode;
    }

    void turnTo(const QString& employee) {
        if (followed_.isEmpty()) return;
        on_ = anywhereInCode_ ? employee.contains(followed_, Qt::CaseInsensitive)
                              : sameCode(employee, followed_);
    }

    // For lines that belong to no one employee.
    void turnToAll() { on_ = asked_; }

private:
    static QString written(const QString& text) { return text; }
    static QString written(const char* text) { return QString::fromUtf8(text); }
    static QString written(Date date) { return yyyymmdd(date); }
    static QString written(Time time) { return hhmm(time); }
    static QString written(double number) { return plain(number); }

    TraceLog* log_ = nullptr;
    bool asked_ = false;
    bool on_ = false;
    QString followed_;
    bool anywhereInCode_ = false;
};

}  // namespace qarv::shiftgen
