#include "suite/stand_ins.h"

namespace qarv::suite {
namespace {

class DvtsiStandIn final : public Dvtsi {
public:
    explicit DvtsiStandIn(Context& ctx) : ctx_(ctx) {}

private:
    Context& ctx_;
};

}  // namespace

std::unique_ptr<Dvtsi> makeDvtsi(Context& ctx) {
    return std::make_unique<DvtsiStandIn>(ctx);
}

}  // namespace qarv::suite
