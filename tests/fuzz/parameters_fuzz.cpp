// The parameter texts that a caller hands the exported windows: the 57 characters of CIERRETIEMPOS and the
// 32 of CIERRETIEMPTUD (payroll type, class, year, month, period and location), and the 12 of WINGEN_PTUF.
//
// Each input runs both closes without a user, and the look-up of the next open period, on a small sample
// company. Nothing they do is kept: the whole of it is rolled back.

#include <QCoreApplication>

#include "core/period_close.h"
#include "fuzz_input.h"
#include "module/session.h"
#include "platform/db/connection.h"
#include "platform/desktop/console_desktop.h"
#include "sample/company.h"
#include "schedules/schedule_generation.h"
#include "suite/vrt55/users.h"

using namespace qarv;

namespace {

class SilentDesktop : public ConsoleDesktop {
public:
    void show(const Message&) override {}
    void stop(const QString&) override {}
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
    }

    QTemporaryDir folder;
    QString location = folder.filePath("fuzz.sqlite");
    Clock clock;
    SilentDesktop desktop;
    module::Process process;
    module::Session session{process, location, desktop, clock};
    Context& ctx = session.context();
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
    const QString parameter = fuzz::textOf(data, size);
    const db::Transaction kept{ctx.db};
    try {
        core::TiemposClose tiempos{ctx, parameter};
        tiempos.run(tiempos.input().key);

        const auto generation = [](Context& context, const QString& period) {
            schedules::queueNextOpenPeriod(context, period);
            return Response::Cancelled;
        };
        core::TiempTudClose tiempTud{ctx, parameter, generation};
        tiempTud.run(tiempTud.input().key);

        schedules::queueNextOpenPeriod(ctx, parameter);
    } catch (const Refusal&) {
    } catch (const Stop&) {
    }
    ctx.glo.qcn.clear();
    return 0;
}
