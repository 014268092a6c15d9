// The stand-in of the structure's library: the selectors of the values of each dimension.
#include "suite/selector.h"
#include "suite/stand_ins.h"

namespace qarv::suite {
namespace {

// Each selector is tied to the dimension named in the record it receives; that record is also
// where the list starts.
class Nuka0StandIn final : public Nuka0 {
public:
    explicit Nuka0StandIn(Context& ctx) : ctx_(ctx) {}

    std::optional<Dts> brwDts(Request request, const Dts& near) override {
        return selectCode(ctx_, request, "Valores de " + near.indice, &Dts::codigo, near,
                          {"INDICE = ?", near.indice});
    }

    // The same dimension can have other values in each company, so the company joins the
    // condition. The code is named through Dts, whose members Dtx shares.
    std::optional<Dtx> brwDtx(Request request, const Dtx& near) override {
        return selectCode(ctx_, request, "Valores de " + near.indice, &Dts::codigo, near,
                          {"CDGCIA = ? AND INDICE = ?", near.cdgcia, near.indice});
    }

    std::optional<Dtup> brwDtup(Request request, const Dtup& near) override {
        // The pair holds codes alone, so the description is fetched from the child's own value. A
        // child without one gets a blank description and its row is still listed.
        const auto name = [this](const Dtup& pair) {
            return db::fetch<Dts>(ctx_.db, pair.indicehijo, pair.codigohijo).value_or(Dts{}).descripcion;
        };
        const auto columns = [&](ui::ListOf<Dtup>& list) {
            list.column("Código", &Dtup::codigohijo).column("Descripción", name, "@s40");
            list.group("Depende de")
                .column("Dimensión", &Dtup::indicepapa)
                .column("Código", &Dtup::codigopapa);
        };
        // The condition names the child dimension and not the parent, so a child code appears once
        // for each parent it depends on.
        return select<Dtup>(ctx_, request,
                            {"Valores de " + near.indicehijo,
                             columns,
                             {"CODIGOHIJO", "CODIGOPAPA"},
                             {"INDICEHIJO = ?", near.indicehijo}},
                            near);
    }

private:
    Context& ctx_;
};

}  // namespace

std::unique_ptr<Nuka0> makeNuka0(Context& ctx) {
    return std::make_unique<Nuka0StandIn>(ctx);
}

}  // namespace qarv::suite
