// The ways in. Every exported function passes through one of these, which finds the thread's context,
// lets no exception out and records how the call ended.
#pragma once

#include <qarv/qarv.h>

#include "shared/context.h"

namespace qarv::module {

void runService(const std::function<void(Context&)>& body);

// A service with a result; `onFailure` is what its caller gets when it has failed.
template <class Result, class Body>
Result runService(Result onFailure, Body body) {
    runService([&](Context& ctx) { onFailure = body(ctx); });
    return onFailure;
}

// A process or a report, which needs no display.
void runProcess(const std::function<Outcome(Context&)>& body);

// A process that has no rights of its own is open to whoever may open its window.
void runProcess(const QString& windowTag, const std::function<Outcome(Context&)>& body);

// Takes the thread's request and leaves its response.
void runWindow(const std::function<Response(Context&, Request)>& body);

// The thread's record of a table, through which a caller passes a row in or gets one back.
void* threadRecord(const db::Table& table);

template <class Record>
Record& threadRecord() {
    return *static_cast<Record*>(threadRecord(db::tableOf<Record>()));
}

// A form on the row whose key is in the thread's record; a new row starts from `blank`.
template <class Record>
void runForm(const std::function<Response(Context&, Request, Record&)>& form, const Record& blank = {}) {
    runWindow([&](Context& ctx, Request request) {
        std::optional<Record> row =
            request == Request::Insert ? blank : db::reread(ctx.db, threadRecord<Record>());
        if (!row)
            throw Refusal{"El registro de " + db::tableOf<Record>().name() + " no existe.", "Revise",
                          Icon::Stop};
        const Response response = form(ctx, request, *row);
        if (response == Response::Completed) threadRecord<Record>() = *row;
        return response;
    });
}

// A list that, opened to select, leaves the row chosen in the thread's record.
template <class Record>
void runBrowse(const std::function<Response(Context&, Request, std::optional<Record>&)>& browse) {
    runWindow([&](Context& ctx, Request request) {
        std::optional<Record> chosen;
        const Response response = browse(ctx, request, chosen);
        if (chosen) threadRecord<Record>() = *chosen;
        return response;
    });
}

// A null text is an empty one.
inline QString text(const char* argument) {
    return QString::fromUtf8(argument);
}

// As much of a text as fits, whole characters only, and a terminator.
void copyOut(const QString& text, std::span<char> buffer);

}  // namespace qarv::module
