// A canteen file, imported as the canteen window imports it with the sample company's policy: each line cut
// into employee, concept and date, checked against the company and, when the whole file passes, written as
// the canteen batch. Nothing is kept: the whole of it is rolled back.

#include <QCoreApplication>

#include "fuzz_input.h"
#include "module/session.h"
#include "novelties/canteen_import.h"
#include "platform/db/connection.h"
#include "platform/desktop/console_desktop.h"
#include "sample/company.h"
#include "suite/vrt55/users.h"

using namespace qarv;

namespace {

class SilentDesktop : public ConsoleDesktop {
public:
    void show(const Message&) override {}
    void stop(const QString&) override {}
    int openDocument(const QString&) override { return opened; }
};

// The seeds name the sample's employees and the days of its liquidated period, which follow from today.
class FixedClock : public Clock {
public:
    Instant now() const override { return {Date::of(2026, 3, 20), Time::of(8, 0)}; }
};

struct Company {
    Company() {
        {
            db::Connection creating{location, db::Access::Create};
            db::Transaction tx{creating};
            createTables(tx);
            suite::registerFirstUser(tx, suite::accountName());
            sample::fill(tx, 8, clock.today());
            tx.commit();
        }
        suite::signIn(ctx, suite::accountName());
        ctx.vrt.proceso_web = processHostName;
        ctx.log.setPath("/dev/null");
        ctx.glo.envio = "KS";
        ctx.glo.agrupacion = "KSIN";
        import.policy = *db::fetch<Plt>(ctx.db, "CASINO");
        import.range = {Date::of(2026, 1, 1), Date::of(2026, 12, 31)};
        import.debug = true;
        import.periods = novelties::cargaPeriodos(ctx, import.range, true);
    }

    QTemporaryDir folder;
    QString location = folder.filePath("fuzz.sqlite");
    FixedClock clock;
    SilentDesktop desktop;
    module::Process process;
    module::Session session{process, location, desktop, clock};
    Context& ctx = session.context();
    novelties::CanteenImport import;
};

Company* company = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application{*argc, *argv};
    company = new Company;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Context& ctx = company->ctx;
    novelties::CanteenImport import = company->import;
    import.path = fuzz::fileOf(fuzz::bytesOf(data, size));
    const db::Transaction kept{ctx.db};
    novelties::importaArchivo(ctx, import);
    return 0;
}
