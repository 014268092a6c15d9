#include "novelties/ui/canteen_report_window.h"

#include "core/ui/procedure.h"
#include "novelties/canteen_report.h"

namespace qarv::novelties {
namespace {

class CanteenReportWindow : public core::Procedure {
public:
    CanteenReportWindow(Context& context, Request request)
        : Procedure(context,
                    {"Qarv:WinRptCasino",
                     "Informe de Novedades de Casino",
                     {"?Button7", "?Salir", "?GLO:F_F", "?Button6", "?GLO:F_I", "?Button5"}},
                    request) {}

private:
    bool prepare() override {
        ctx.vrt.proceso = "Qarv:WinRptCasino";
        glo.envio = ctx.dvlq.leerVsv({"Qarv:EnvioKsino", "Envio de Importacion de Casino ", "KS"});
        glo.agrupacion = ctx.dvlq.leerVsv({"Qarv:AgrKsino", "Agrupacion de Conceptos del Casino", "KSIN"});
        glo.tipoNvn = "3";
        return true;
    }

    Item layout() override {
        const Column parameters{
            entry("?GLO:F_I", "Desde :", glo.f_i).lookup("?Button5", calendar(glo.f_i), "C"),
            entry("?GLO:F_F", "Hasta :", glo.f_f).lookup("?Button6", calendar(glo.f_f), "C"),
            choice("?GLO:TIPONVN", "Tipo de Novedad :", glo.tipoNvn,
                   {{"1 -.Solo Comodines", "1"}, {"2 - Solo Pagos", "2"}, {"3 - Ambos", "3"}}),
        };
        const Item variables =
            display("?GLO:AGRCOMODINES", "Agrupacion de Conceptos Comodines ===> Qarv:AgrComodines ",
                    glo.agrComodines);
        return Column{tabs("?Sheet", {{"Parametros ", parameters}, {"Variables", variables}}),
                      Buttons{button("?Button7", "Informe ", [this] { informe(); }),
                              cancel("?Salir", "Salir").icon(QStyle::SP_DialogCloseButton)}};
    }

    void informe() {
        if (glo.f_i.number() <= 0 || glo.f_f.number() <= 0) {
            ctx.desktop.message("Indique campos solicitados", "Revise", Icon::Exclamation);
            focus("?GLO:F_I");
            return;
        }
        glo.filtrado.clear();
        glo.orden.clear();
        if (ctx.qarvr.winCla(db::tableOf<Nvn>()) != Response::Completed) {
            glo.qcl.clear();
            return;
        }
        rptNvnCasino(ctx);
    }

    Glo& glo = ctx.glo;
};

}  // namespace

Response winRptCasino(Context& ctx, Request request) {
    return CanteenReportWindow{ctx, request}.run();
}

}  // namespace qarv::novelties
