// The world as one thread sees it. Whatever needs more than its arguments is given a Context.
#pragma once

#include "platform/desktop/failure.h"
#include "shared/siblings.h"
#include "shared/trace_log.h"

namespace qarv {

class Clock {
public:
    virtual ~Clock() = default;
    // The time on the wall.
    virtual Instant now() const;
    Date today() const { return now().date; }
};

class ErrorManager {
public:
    virtual ~ErrorManager() = default;
    // The tag of the procedure that is running; empty when it has ended.
    virtual void setProcedureName(const QString& tag) = 0;
};

struct Context {
    db::Connection& db;
    Glo& glo;
    Vrt& vrt;
    const Clock& clock;
    TraceLog& log;
    Desktop& desktop;
    ErrorManager& errors;
    Settings& settings;

    Vrt55& vrt55;
    Kr55& kr55;
    Dvlq& dvlq;
    Dvnom& dvnom;
    Qarvr& qarvr;
    Dvco2& dvco2;
    Dvtsi& dvtsi;
    Dvcomun& dvcomun;
    Nuka0& nuka0;
    Dvc03& dvc03;

    // What each form last saved on this thread, by tag and control.
    CodeMap<CodeMap<Value>> formHistory;
    // While a run that has another procedure print after its commit is under way: how many transactions
    // the connection had committed when it began.
    std::optional<int64_t> runCommits;
};

}  // namespace qarv
