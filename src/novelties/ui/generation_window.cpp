#include "novelties/ui/generation_window.h"

#include "core/ui/procedure.h"
#include "novelties/generation.h"

namespace qarv::novelties {
namespace {

class GenerationWindow : public core::Procedure {
public:
    GenerationWindow(Context& context, Request request)
        : Procedure(context,
                    {generationTag,
                     "Generacion de Correcciones a Nomina",
                     {"?GLO:TIPO_NOM", "?GLO:CLASE_NOM", "?CallLookup:3", "?GLO:PRD", "?GLO:MES",
                      "?CallLookup", "?GLO:ANO", "?loc:envio", "?CallLookup:2", "?Button3", "?Button4",
                      "?Button5", "?Cancel", "?Button8"}},
                    request),
          glo_(context.glo) {}

private:
    bool prepare() override {
        const Text<2> correctionBatch = batchOf(ctx, Mode::Corrections);
        mode_ = configuredMode(ctx);
        const Text<2> directBatch = batchOf(ctx, Mode::Direct);
        envio_ = glo_.envio = mode_ == Mode::Direct ? directBatch : correctionBatch;
        glo_.treg = 0;

        // Only a payroll and a period that exist are proposed.
        const Nom nom = db::fetch<Nom>(ctx.db, glo_.tipo_nom, glo_.clase_nom).value_or(Nom{});
        const Cpr cpr = fetchPeriod(ctx.db, {nom.tipo_nom, nom.clase_nom, glo_.ano, glo_.mes, glo_.prd})
                            .value_or(Cpr{{nom.tipo_nom, nom.clase_nom}});
        glo_.setPeriod(cpr);
        return true;
    }

    Item layout() override {
        if (mode_ == Mode::Direct) setTitle("Generacion de Novedades Directas");
        return Column{
            Column{payrollRow(), periodRow(), batchRow()},
            Row{button("?Button3", "Generación a Nómina", [this] { generate(); }),
                progress("?GLO:TREG", glo_.treg)},
            Row{batchButton("?Button4", "Consulta de Novedades Generadas", [this] { ctx.dvnom.slcNvn(); }),
                batchButton("?Button5", "Informe de Novedades Generadas", [this] { ctx.dvnom.rptNvn(); }),
                batchButton("?Button8", "Extracción de Novedades", [this] { extract(); })},
            Buttons{cancel("?Cancel", "Salir").icon(QStyle::SP_DialogCloseButton)},
        };
    }

    ui::Entry& selection(const QString& name, const QString& prompt, ui::Binding variable, int width) {
        return entry(name, prompt, std::move(variable)).width(width).onAccept([this] { verificaEnvio(); });
    }

    Item payrollRow() {
        auto& type = selection("?GLO:TIPO_NOM", "Nómina :", glo_.tipo_nom, 2)
                         .tip("Tipo de Nómina")
                         .lookup(payrolls(glo_.tipo_nom, glo_.clase_nom));
        const auto name = [this] { return describe<Nom>(glo_.tipo_nom, glo_.clase_nom); };
        return Row{type, selection("?GLO:CLASE_NOM", {}, glo_.clase_nom, 2),
                   type.lookupButton("?CallLookup:3"), display("?NOM:DESCRIPCION", {}, name, "@s30")};
    }

    Item periodRow() {
        const auto take = [this](const Cpr& cpr) { glo_.setPeriod(cpr); };
        auto& year = selection("?GLO:ANO", "Periodo :", glo_.ano, 4)
                         .tip("Año")
                         .lookup(periods([this] { return glo_.period(); }, take));
        const auto name = [this] { return fetchPeriod(ctx.db, glo_.period()).value_or(Cpr{}).descripcion; };
        return Row{year, selection("?GLO:MES", {}, glo_.mes, 2).tip("Mes"),
                   selection("?GLO:PRD", {}, glo_.prd, 2).tip("Periodo"), year.lookupButton("?CallLookup"),
                   display("?CPR:DESCRIPCION", {}, name, "@s30")};
    }

    Item batchRow() {
        // The code stays as it was typed, in whatever case.
        ui::Lookup lookup = batches(envio_);
        lookup.find = [this] { return db::fetch<Env>(ctx.db, envio_).has_value(); };
        return Row{entry("?loc:envio", "Envio :", envio_)
                       .tip("Envio ")
                       .lookup("?CallLookup:2", lookup)
                       .onAccept([this] {
                           verificaEnvio();
                           return requireOwnBatch("!Revise envio" + glo_.envio);
                       })
                       .onLookup([this] {
                           verificaEnvio();
                           requireOwnBatch("Revise ");
                       }),
                   display(
                       "?ENV:DESCRIPCION", {}, [this] { return describe<Env>(envio_); }, "@s30")};
    }

    // Its place is kept while it is hidden, so that the window does not change size.
    ui::Button& batchButton(const QString& name, const QString& text, std::function<void()> action) {
        // The click first accepts what was typed, which may have named a batch that does not exist.
        ui::Button& added = button(name, text, [this, action = std::move(action)] {
            if (batchOffered_) action();
        });
        QSizePolicy policy = added.widget()->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        added.widget()->setSizePolicy(policy);
        return added;
    }

    void arrange() override { verificaEnvio(); }

    void verificaEnvio() {
        offerBatch(false);
        if (sameCode(envio_, glo_.envio) && fetchBatchRow(ctx.db, selectedBatch(glo_))) offerBatch(true);
    }

    void offerBatch(bool offered) {
        batchOffered_ = offered;
        for (const char* name : {"?Button4", "?Button5", "?Button8"}) control(name).setVisible(offered);
    }

    bool requireOwnBatch(const QString& caption) {
        if (sameCode(envio_, glo_.envio)) return true;
        ctx.desktop.message("Envio no corresponde al Modulo " + glo_.envio + " " + envio_, caption,
                            Icon::Stop);
        return false;
    }

    void generate() {
        generaNovedades(ctx, mode_, envio_);
        if (sameCode(envio_, glo_.envio) && hasNovelties(ctx.db, selectedBatch(glo_))) offerBatch(true);
    }

    void extract() {
        extraeNovedades(ctx);
        // The window closes at once, so the user is first told that the batch is gone.
        ctx.desktop.message("Proceso terminado", "Revise", Icon::Exclamation);
        close(Response::Completed);
    }

    Glo& glo_;
    Mode mode_ = Mode::Corrections;
    Text<2> envio_;
    bool batchOffered_ = false;
};

}  // namespace

Response winNovedades(Context& ctx, Request request) {
    return GenerationWindow{ctx, request}.run();
}

}  // namespace qarv::novelties
