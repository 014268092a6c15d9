// The stand-in of the reports' library: the classification window and the liquidation report.
#include "suite/qarvr/classification_window.h"
#include "suite/qarvr/liquidation_report.h"
#include "suite/stand_ins.h"

namespace qarv::suite {
namespace {

class QarvrStandIn final : public Qarvr {
public:
    explicit QarvrStandIn(Context& ctx) : ctx_(ctx) {}

    Response winCla(const db::Table& table) override { return askClassification(ctx_, table); }
    Outcome rptPtlq(bool fromShiftRecords) override { return rptLiquidation(ctx_, fromShiftRecords); }

private:
    Context& ctx_;
};

}  // namespace

std::unique_ptr<Qarvr> makeQarvr(Context& ctx) {
    return std::make_unique<QarvrStandIn>(ctx);
}

}  // namespace qarv::suite
