// The stand-in of the schedules' library: the list of schedules to choose from.
#include "suite/selector.h"
#include "suite/stand_ins.h"

namespace qarv::suite {
namespace {

class Dvc03StandIn final : public Dvc03 {
public:
    explicit Dvc03StandIn(Context& ctx) : ctx_(ctx) {}

    // Gives the chosen schedule, or nothing. The columns show each schedule's start and end, while
    // the search runs on code and description; no filter narrows the list.
    std::optional<Hor> brwHor(Request request, const QString& near) override {
        const auto columns = [](ui::ListOf<Hor>& list) {
            list.column("Código", &Hor::horario)
                .column("Descripción", &Hor::descripcion)
                .column("Desde", &Hor::h_ini)
                .column("Hasta", &Hor::h_fin);
        };
        return select<Hor>(ctx_, request, {"Horarios", columns, {"HORARIO", "DESCRIPCION"}}, Hor{near});
    }

private:
    // Held by reference, so the context must outlive the object that makeDvc03 hands out.
    Context& ctx_;
};

}  // namespace

std::unique_ptr<Dvc03> makeDvc03(Context& ctx) {
    return std::make_unique<Dvc03StandIn>(ctx);
}

}  // namespace qarv::suite
