// The parameter texts that a caller hands the exported windows: the 57 characters of CIERRETIEMPOS and the
// 32 of CIERRETIEMPTUD (payroll type, class, year, month, period and location), and the 12 of WINGEN_PTUF.
//
// Each input runs both closes without a user, and the look-up of the next open period, on a small sample
// company. Nothing they do is kept: the whole of it is rolled back.

#include <QCoreApplication>

#include "core/period_close.h"
#include "fuzz_company.h"
#include "fuzz_input.h"
#include "schedules/schedule_generation.h"

using namespace qarv;

namespace {

using Company = fuzz::SampleCompany<>;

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
