// The stand-in of the library of jobs and work templates: their selectors.
#include "suite/selector.h"
#include "suite/stand_ins.h"

namespace qarv::suite {
namespace {

class DvcomunStandIn final : public Dvcomun {
public:
    explicit DvcomunStandIn(Context& ctx) : ctx_(ctx) {}

    std::optional<Ofi> brwOfi(Request request, const QString& near) override {
        return selectCode(ctx_, request, "Oficios", &Ofi::oficio, Ofi{near});
    }

    // The near record does two jobs: its politica limits the list and completes the title, and the
    // whole record is the starting point. The caller must therefore fill politica: with "X" the
    // title is "Valores de X" and the rows are those of X.
    std::optional<Wad> slcWad(Request request, const Wad& near) override {
        return selectCode(ctx_, request, "Valores de " + near.politica, &Wad::valor, near,
                          {"POLITICA = ?", near.politica});
    }

private:
    Context& ctx_;
};

}  // namespace

std::unique_ptr<Dvcomun> makeDvcomun(Context& ctx) {
    return std::make_unique<DvcomunStandIn>(ctx);
}

}  // namespace qarv::suite
