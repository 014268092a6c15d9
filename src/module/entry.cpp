/*
 * Carries each exported call into the module and keeps its result for the caller. State is split
 * in two: one Module for the process, and one Thread per calling thread with its desktop, session,
 * records, request and outcome. runWindow passes through runProcess, and runProcess and runService
 * through enter, which signs in and runs the body under attempt. A caller sets values and a
 * request, makes the call, then reads status, response and fields on that same thread.
 */
#include "module/entry.h"

#include "core/hours.h"
#include "core/rights.h"
#include "module/session.h"
#include "platform/ui/widget_desktop.h"
#include "suite/vrt55/users.h"

namespace qarv::module {
namespace {

// Shared by all threads. The mutex is taken around the database name, the sign-in flag and
// additions to glo.given; it is not recursive, so nothing called while it is held may take it
// again.
struct Module : Process {
    Clock clock;
    std::mutex mutex;
    QString database = qEnvironmentVariable("QARV_DB");
    bool signedIn = false;
    bool answerYes = false;
};

Module& theModule() {
    // Built on first use, which the language makes happen once even if several threads arrive
    // together.
    static Module instance;
    return instance;
}

struct Thread {
    Thread() {
        desktop.onStop = [](const QString& text) { theModule().managers.stopped(text); };
        desktop.onQuit = [] { theModule().managers.quit(); };
    }

    // Declared before session so that it is destroyed after it: the session holds a reference to
    // this desktop.
    ui::WidgetDesktop desktop;
    std::optional<Session> session;
    // One record per table, made on first request and kept until the thread ends, so a pointer
    // from threadRecord stays good from one call to the next.
    std::map<const db::Table*, std::shared_ptr<void>> records;
    Request request = Request::None;
    Response response = Response::Cancelled;
    Outcome outcome = Outcome::Done;
};

Thread& thisThread() {
    thread_local Thread thread;
    return thread;
}

bool unattended() {
    return sameCode(theModule().vrt.proceso_web, processHostName);
}

Session& session() {
    Module& module = theModule();
    Thread& thread = thisThread();
    const std::lock_guard lock{module.mutex};
    // QARV_CONNECT only changes the database name; each thread replaces its own session here at
    // its next call. That destroys the old session, so no reference to its Context may be kept
    // between calls.
    if (!thread.session || thread.session->context().db.location() != module.database)
        thread.session.emplace(module, module.database, thread.desktop, module.clock);
    return *thread.session;
}

void enter(const std::function<Outcome(Context&)>& body) {
    Module& module = theModule();
    Thread& thread = thisThread();
    // Set again at every call, because QARV_UNATTENDED may have changed both since the last one.
    thread.desktop.setUnattended(unattended());
    thread.desktop.answerYesToAll(module.answerYes);
    thread.outcome = attempt(thread.desktop, [&] {
        Context& ctx = session().context();
        {
            const std::lock_guard lock{module.mutex};
            // Done under the lock so that two threads do not sign in at once. If signIn throws,
            // the flag stays false and the next call tries again.
            if (!module.signedIn) suite::signIn(ctx, suite::accountName());
            module.signedIn = true;
        }
        return body(ctx);
    });
    module.log.tellFailure(thread.desktop);
}

// Where a named variable or field is kept.
struct Place {
    const db::Column* column = nullptr;
    void* record = nullptr;
    // In its one spelling, however loosely it was asked for.
    QString name;
};

Place placeIn(const db::Table& table, const QString& field, void* record) {
    const db::Column* column = table.find(field);
    return column ? Place{column, record, table.name() + ":" + column->name} : Place{};
}

// "GLO:ANO" splits into the prefix GLO and the field ANO. GLO and VRT lead to values shared by the
// process, any other prefix to this thread's record of that table. An unknown table or field gives
// a Place with a null column.
Place placeOf(const QString& name) {
    const QString prefix = name.section(u':', 0, 0);
    const QString field = name.section(u':', 1);
    if (sameCode(prefix, "GLO")) return placeIn(db::tableOf<Glo>(), field, &theModule().glo);
    if (sameCode(prefix, "VRT")) return placeIn(db::tableOf<Vrt>(), field, &theModule().vrt);
    const db::Table* table = findTable(prefix);
    return table ? placeIn(*table, field, threadRecord(*table)) : Place{};
}

// Fields that say who the user is and what he may do. QARV_SET refuses them, while QARV_GET can
// still read them. It is asked with Place::name, so the spelling used by the caller makes no
// difference.
bool holdsIdentity(const QString& name) {
    static const CodeSet names{"GLO:USUARIO", "VRT:USUARIO", "VRT:GRUPO", "VRT:APLICACION",
                               "VRT:A_ADI",   "VRT:A_MOD",   "VRT:A_BOR", "VRT:A_VERONLY"};
    return names.contains(name);
}

}  // namespace

void runService(const std::function<void(Context&)>& body) {
    enter([&](Context& ctx) {
        body(ctx);
        return Outcome::Done;
    });
}

void runProcess(const std::function<Outcome(Context&)>& body) {
    ui::startApplication(!unattended() && ui::displayAvailable());
    enter(body);
    // A request serves one call only; left in place, it would also govern the next window opened
    // on this thread.
    thisThread().request = Request::None;
    thisThread().response = thisThread().outcome == Outcome::Done ? Response::Completed : Response::Cancelled;
}

void runProcess(const QString& windowTag, const std::function<Outcome(Context&)>& body) {
    runProcess([&](Context& ctx) {
        // Checked inside the body because the rights need the context, which exists only once
        // enter has signed in.
        core::ProcedureRights rights{ctx, windowTag};
        return rights.check() ? body(ctx) : Outcome::Failed;
    });
}

void runWindow(const std::function<Response(Context&, Request)>& body) {
    const Request request = thisThread().request;
    runProcess([&](Context& ctx) {
        if (body(ctx, request) == Response::Completed) return Outcome::Done;
        // Without completion, a user who was present has declined, whereas an unattended window
        // has failed. Both leave the response Cancelled; only the outcome differs.
        return ctx.desktop.attended() ? Outcome::Declined : Outcome::Failed;
    });
}

void* threadRecord(const db::Table& table) {
    auto& record = thisThread().records[&table];
    if (!record) record = table.newRecord();
    return record.get();
}

void copyOut(const QString& text, std::span<char> buffer) {
    if (buffer.empty()) return;
    const QByteArray bytes = text.toUtf8();
    // One byte is kept for the terminator, then the cut moves back off any continuation byte.
    // "año" takes 4 bytes; in a buffer of 3 the size starts at 2, falls on the second byte of the
    // ñ and drops to 1, so "a" is copied.
    qsizetype size = std::min<qsizetype>(bytes.size(), std::ssize(buffer) - 1);
    while (size < bytes.size() && (bytes[size] & 0xC0) == 0x80) --size;
    *std::copy_n(bytes.begin(), size, buffer.begin()) = '\0';
}

}  // namespace qarv::module

using namespace qarv;
using namespace qarv::module;

void QARV_INIT(const qarv_error_manager* errors, const qarv_settings_manager* settings) {
    // Opens the session directly rather than through enter, so initialising does not sign anyone
    // in.
    thisThread().outcome =
        attempt(thisThread().desktop, [&] { theModule().init(errors, settings, session().siblings()); });
}

void QARV_KILL() {
    thisThread().outcome = attempt(thisThread().desktop, [] { theModule().kill(session().siblings()); });
    theModule().log.flush();
}

int32_t QARV_CONNECT(const char* database) {
    {
        const std::lock_guard lock{theModule().mutex};
        theModule().database = database ? text(database) : qEnvironmentVariable("QARV_DB");
        // Forces a new sign-in against the new database. The block must end before runService,
        // which takes the same mutex.
        theModule().signedIn = false;
    }
    // An empty service opens the session and signs in now, so the status returned tells whether
    // the connection worked.
    runService([](Context&) {});
    return QARV_STATUS();
}

void QARV_UNATTENDED(uint8_t answer_yes) {
    theModule().vrt.proceso_web = processHostName;
    theModule().answerYes = answer_yes;
}

void QARV_USE_LOG(const char* path) {
    theModule().log.setPath(text(path));
}

int32_t QARV_STATUS() {
    return static_cast<int32_t>(thisThread().outcome);
}

uint8_t QARV_SET(const char* name, const char* value) {
    const Place place = placeOf(text(name));
    // An unknown name, an identity field or a value that does not parse returns 0 and is not noted
    // in given, which later calls use to tell the caller's values from defaults.
    if (!place.column || holdsIdentity(place.name) || !place.column->parse(place.record, text(value)))
        return 0;
    const std::lock_guard lock{theModule().mutex};
    theModule().glo.given.insert(place.name);
    return 1;
}

int32_t QARV_GET(const char* name, char* value, size_t size) {
    const Place place = placeOf(text(name));
    if (!place.column) return -1;
    const QString held = place.column->get(place.record).text();
    if (value) copyOut(held, {value, size});
    // The full length in bytes without the terminator, even when the copy was cut. A first call
    // with a null value therefore gives the size needed: 4 for "año", so a buffer of 5. An unknown
    // name gives -1.
    return static_cast<int32_t>(held.toUtf8().size());
}

void QARV_REQUEST(int32_t request) {
    const bool known = (request >= QARV_INSERT && request <= QARV_SELECT) || request == QARV_VIEW;
    thisThread().request = known ? static_cast<Request>(request) : Request::None;
}

int32_t QARV_RESPONSE() {
    return static_cast<int32_t>(thisThread().response);
}

double O_CALC_HORAS(int32_t start_date, int32_t start_time, int32_t end_date, int32_t end_time) {
    // This calculation needs no context and skips enter, so it clears the outcome itself;
    // otherwise QARV_STATUS would still tell of an earlier call.
    thisThread().outcome = Outcome::Done;
    return core::oCalcHoras({Date{start_date}, Time{start_time}}, {Date{end_date}, Time{end_time}});
}
