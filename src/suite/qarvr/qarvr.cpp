#include "suite/stand_ins.h"

namespace qarv::suite {
namespace {

class QarvrStandIn final : public Qarvr {
public:
    explicit QarvrStandIn(Context& ctx) : ctx_(ctx) {}

private:
    Context& ctx_;
};

}  // namespace

std::unique_ptr<Qarvr> makeQarvr(Context& ctx) {
    return std::make_unique<QarvrStandIn>(ctx);
}

}  // namespace qarv::suite
