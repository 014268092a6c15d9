#include "novelties/ui/canteen_window.h"

#include <QFileDialog>

#include "core/ui/procedure.h"
#include "novelties/canteen_import.h"
#include "shiftgen/policy.h"
#include "shiftgen/ui/policy_selector.h"

namespace qarv::novelties {
namespace {

const Setting ksinoDebug{"Qarv:KsinoDebug", "Visualizar la Importacion de Archivo ", "0", "Numerica"};
const Setting arhImpKsino{"Qarv:ArhImpKsino", "Archivo de Casino a Importar", ".\\DvksinoI.txt"};
const Setting envioKsino{"Qarv:EnvioKsino", "Envio de Importacion de Casino ", "KS"};
const Setting agrKsino{"Qarv:AgrKsino", "Agrupacion de Conceptos del Casino", "KSIN"};

class CanteenWindow : public core::Procedure {
public:
    CanteenWindow(Context& context, Request request)
        : Procedure(context,
                    {canteenTag,
                     "Importacion de Novedades de Casino 26/04/2011",
                     {"?LOC:CPRDESDE", "?Button7", "?LOC:CPRHASTA", "?Button8", "?GLO:ENVIO", "?CallLookup:3",
                      "?GLO:AGRUPACION", "?CallLookup:4", "?LOC:POLITICA", "?CallLookup:5", "?glo:arhimp",
                      "?LookupFile", "?loc:debug", "?Button4", "?Close"}},
                    request) {}

private:
    bool prepare() override {
        ctx.vrt.proceso = canteenTag;
        glo.borra = "S";
        debug_ = static_cast<uint8_t>(toNumber(ctx.dvlq.leerVsv(ksinoDebug)));
        glo.arhImp = ctx.dvlq.leerVsv(arhImpKsino);
        glo.envio = ctx.dvlq.leerVsv(envioKsino);
        glo.agrupacion = ctx.dvlq.leerVsv(agrKsino);
        glo.treg = 0;
        cargaPeriodos();
        return true;
    }

    Item layout() override {
        const auto reload = [this] { cargaPeriodos(); };
        const Column parameters{
            entry("?LOC:CPRDESDE", "Del :", import_.range.from)
                .lookup("?Button7", calendar(import_.range.from), "C")
                .onAccept(reload)
                .onLookup(reload),
            entry("?LOC:CPRHASTA", "Al :", import_.range.to)
                .lookup("?Button8", calendar(import_.range.to), "C")
                .onAccept(reload)
                .onLookup(reload),
            Row{entry("?GLO:ENVIO", "Envío:", glo.envio)
                    .width(2)
                    .tip("Envío Genrado por el Módulo")
                    .lookup("?CallLookup:3", batches(glo.envio)),
                display(
                    "?ENV:DESCRIPCION", {}, [this] { return describe<Env>(glo.envio); }, "@s30")},
            Row{entry("?GLO:AGRUPACION", "Agrupacion :", glo.agrupacion)
                    .width(20)
                    .tip("Agrupacion")
                    .lookup("?CallLookup:4", groupings()),
                display(
                    "?AGC:DESCRIPCION", {}, [this] { return describe<Agc>(grouping()); }, "@s30")},
            Row{entry("?LOC:POLITICA", "Politica :", politica_)
                    .width(10)
                    .tip("Politica :")
                    .lookup("?CallLookup:5", policies()),
                display(
                    "?PLT:DESCRIPCION", {}, [this] { return describe<Plt>(cut(politica_, 8)); }, "@s60")},
            entry("?GLO:ARHIMP", "Archivo a Importar :", glo.arhImp)
                .width(254)
                .wide()
                .tip("Archivo a Importar")
                .beside("?LookupFile", "...", [this] { chooseFile(); }),
            choice("?GLO:BORRA", "Borrar :", glo.borra, {{"Si", "S"}, {"No", "N"}}).tip("Borra"),
            progress("?GLO:TREG", glo.treg),
        };
        const Column variables{
            entry("?LOC:DEBUG", "Visualizar la Importacion de Archivo ===> Qarv:KsinoDebug", debug_)
                .picture("@n1"),
            display(
                "?GLO:ARHIMP:2", "Archivo de Casino a Importar ===> Qarv:ArhImpKsino",
                [this] { return glo.arhImp; }, "@s255"),
            display(
                "?GLO:ENVIO:2", "Envio de Importacion de Casino ===> Qarv:EnvioKsino",
                [this] { return glo.envio; }, "@s2"),
            display(
                "?GLO:AGRUPACION:2", "Agrupacion de Conceptos del Casino ===> Qarv:AgrKsino",
                [this] { return grouping(); }, "@s4"),
        };
        return Column{tabs("?Sheet", {{"Parametros", parameters}, {"Variables", variables}}),
                      Buttons{button("?Button4", "Importar", [this] { validaImportar(); }),
                              cancel("?Close", "Salir").icon(QStyle::SP_DialogCloseButton)}};
    }

    QString grouping() const { return cut(clip(glo.agrupacion), 4); }

    ui::Lookup groupings() {
        return lookup([this] { return db::fetch<Agc>(ctx.db, grouping()); },
                      [this](Request opened) { return ctx.dvco2.brwAgc(opened, grouping()); },
                      [this](const Agc& agc) { glo.agrupacion = agc.agrupacion; });
    }

    ui::Lookup policies() {
        return lookup([this] { return db::fetch<Plt>(ctx.db, cut(politica_, 8)); },
                      [this](Request opened) { return shiftgen::slcPlt(ctx, opened, "NVN", politica_); },
                      [this](const Plt& plt) { politica_ = plt.politica; });
    }

    void chooseFile() {
        const QString chosen =
            QFileDialog::getOpenFileName(widget(), "Archivo a Importar", clip(glo.arhImp), "All Files (*.*)");
        if (!chosen.isEmpty()) glo.arhImp = chosen;
        refresh();
    }

    void cargaPeriodos() { import_.periods = novelties::cargaPeriodos(ctx, import_.range, debug_ != 0); }

    // Every check runs, so that the user learns at once of all that is missing.
    void validaImportar() {
        bool missing = !db::fetch<Env>(ctx.db, glo.envio);
        missing |= !db::fetch<Agc>(ctx.db, grouping());
        missing |= isBlank(glo.arhImp);
        const auto policy = db::fetch<Plt>(ctx.db, cut(politica_, 8));
        missing |= !policy;
        // The loader's debug lines belong to the run, not to this check.
        const shiftgen::Tracer silent;
        const QString politica = policy ? QString{policy->politica} : cut(politica_, 8);
        if (shiftgen::cargaPlx(ctx, politica, {.targets = shiftgen::Targets::Novelties}, silent).empty()) {
            ctx.desktop.message("Politica No tiene Campos para importar " + politica, "Revise su definicion",
                                Icon::Stop);
            missing = true;
        }
        if (missing) {
            refresh();
            ctx.desktop.message("Diligencie Campos de Pantalla", "Atencion", Icon::Exclamation);
            focus("?LOC:CPRDESDE");
            return;
        }
        import_.policy = *policy;
        import_.path = glo.arhImp;
        import_.debug = debug_;
        import_.borra = sameCode(glo.borra.left(1), "S");
        if (importaArchivo(ctx, import_) == Outcome::Declined) focus("?GLO:ARHIMP");
        refresh();
    }

    Glo& glo = ctx.glo;
    uint8_t debug_ = 0;
    Text<10> politica_;
    CanteenImport import_;
};

}  // namespace

Response winImpCasino(Context& ctx, Request request) {
    return CanteenWindow{ctx, request}.run();
}

}  // namespace qarv::novelties
