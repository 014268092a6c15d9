// A canteen file, imported as the canteen window imports it with the sample company's policy: each line cut
// into employee, concept and date, checked against the company and, when the whole file passes, written as
// the canteen batch. Nothing is kept: the whole of it is rolled back.

#include <QCoreApplication>

#include "fuzz_company.h"
#include "fuzz_input.h"
#include "novelties/canteen_import.h"

using namespace qarv;

namespace {

// The seeds name the sample's employees and the days of its liquidated period, which follow from today.
class FixedClock : public Clock {
public:
    Instant now() const override { return {Date::of(2026, 3, 20), Time::of(8, 0)}; }
};

struct Company : fuzz::SampleCompany<FixedClock> {
    Company() {
        ctx.glo.envio = "KS";
        ctx.glo.agrupacion = "KSIN";
        import.policy = *db::fetch<Plt>(ctx.db, "CASINO");
        import.range = {Date::of(2026, 1, 1), Date::of(2026, 12, 31)};
        import.debug = true;
        import.periods = novelties::cargaPeriodos(ctx, import.range, true);
    }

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
