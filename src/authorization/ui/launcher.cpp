/*
 * Runs the window where payroll and dates are chosen and from which two reports and the
 * authorisation browse are started. Choosing a payroll passes through `payrollLookup` into
 * `payroll_`, and `takePayroll` then copies it to `glo` and derives the open period and default
 * dates. The launch buttons share one wrapper that checks the selection first. The reports take
 * their selection from `glo`, while the browse also gets `review_`.
 */
#include "authorization/ui/launcher.h"

#include "authorization/columnar_report.h"
#include "authorization/novelty_reports.h"
#include "authorization/ui/novelty_browse.h"
#include "core/errors.h"
#include "core/ui/procedure.h"

namespace qarv::authorization {
namespace {

class Launcher : public core::Procedure {
public:
    Launcher(Context& context, Request request)
        : Procedure(context,
                    {"Qarv:WinAutorizaNVN",
                     "Autorizacion de Novedades de Tiempos",
                     {"?Button7:2", "?Continuar", "?Button7", "?Salir", "?GLO:TIPO_NOM", "?GLO:CLASE_NOM",
                      "?CallLookup", "?GLO:F_F", "?Button6", "?GLO:F_I", "?Button5"}},
                    request) {}

private:
    bool prepare() override {
        // Each opening starts with no payroll, so `requireSelection` refuses a launch until one is
        // chosen.
        glo.tipo_nom = glo.clase_nom = {};
        readWildcardGrouping(ctx);
        review_.envioTiempos = rewordingErrors([this] { return readTimeBatch(ctx.db); }, core::errorStop);
        return true;
    }

    Item layout() override {
        const Row actions{
            launchButton("?Button7:2", "Informe de Autorizados", [this] { rptNvnAutoriza(ctx); }),
            launchButton("?Continuar", "Autorizar", [this] { brwNvnAutoriza(ctx, Request::None, review_); }),
            launchButton("?Button7", "Informe para Autorizar", [this] { informeParaAutorizar(); }),
            cancel("?Salir", "Salir"),
        };
        // A payroll can arrive by typing or from the selector, so both events end in
        // `takePayroll`.
        auto& type = entry("?GLO:TIPO_NOM", "Nómina :", glo.tipo_nom)
                         .width(2)
                         .lookup(payrollLookup())
                         .onAccept([this] { takePayroll(); })
                         .onLookup([this] { takePayroll(); });
        const auto payrollName = [this] { return describe<Nom>(glo.tipo_nom, glo.clase_nom); };
        const Column parameters{
            Row{type, entry("?GLO:CLASE_NOM", {}, glo.clase_nom).width(2), type.lookupButton("?CallLookup"),
                display("?NOM:DESCRIPCION", {}, payrollName, "@s30")},
            entry("?GLO:F_I", "Desde :", glo.f_i).lookup("?Button5", calendar(glo.f_i)),
            entry("?GLO:F_F", "Hasta :", glo.f_f).lookup("?Button6", calendar(glo.f_f)),
        };
        const Item variables =
            display("?GLO:AGRCOMODINES", "Agrupacion de Conceptos Comodines ===> Qarv:AgrComodines ",
                    glo.agrComodines);
        return Column{actions, tabs("?Sheet", {{"Parametros ", parameters}, {"Variables", variables}})};
    }

    // Not Procedure::payrolls, which writes the type and class straight into the entries: here the payroll
    // read is kept apart, and an entry left empty is refilled from it, so that a launch never goes out
    // without a payroll once one was chosen. The class on screen is usually that of the payroll before, so
    // a type that names no payroll with it still names the one of its single class.
    ui::Lookup payrollLookup() {
        const auto find = [this] {
            const auto exact = db::fetch<Nom>(ctx.db, glo.tipo_nom, glo.clase_nom);
            return exact ? exact : namedPayroll(glo.tipo_nom, {});
        };
        const auto select = [this](Request opened) {
            return ctx.dvnom.slcNom(opened, {glo.tipo_nom, glo.clase_nom});
        };
        return lookup(find, select, [this](const Nom& nom) { payroll_ = nom; });
    }

    void takePayroll() {
        glo.tipo_nom = payroll_.tipo_nom;
        glo.clase_nom = payroll_.clase_nom;
        const auto open = rewordingErrors([this] { return latestOpenPeriod(ctx); }, core::errorStop);
        // An empty period replaces the old one when nothing is open, so the browse cannot pass on
        // the period of a payroll chosen before.
        review_.period = open.value_or(Cpr{});
        // In that case the period and dates in `glo` keep the values they had.
        if (!open) return;
        glo.setPeriod(*open);
        // These are defaults that the user can overwrite. They come from the `fch_ini_tur` and
        // `fch_fin_tur` dates, whereas the novelty form checks against `f_ini` and `f_fin`.
        glo.f_i = open->fch_ini_tur;
        glo.f_f = open->fch_fin_tur;
    }

    ui::Button& launchButton(const QString& name, const QString& text, const std::function<void()>& launch) {
        // `requireSelection` throws when something is lacking, so neither the clearing nor the
        // launch then happens. The filter and order in `glo` are emptied so that nothing left by
        // an earlier window carries over. `launch` is captured by value because the button
        // outlives this call.
        return button(name, text, [this, launch] {
            requireSelection();
            glo.filtrado.clear();
            glo.orden.clear();
            launch();
        });
    }

    void informeParaAutorizar() {
        const auto chosen = popup({{"Columnario", "C", QStyle::SP_FileDialogDetailedView},
                                   {},
                                   {"Normal", "N", QStyle::SP_FileDialogListView}});
        if (!chosen) return;
        const bool columnar = chosen->text() == "C";
        // The classification window is given the table that the chosen report reads, Ptlq for the
        // columnar one and Nvn for the normal one. If it is not completed, the dimension list is
        // emptied and no report runs.
        if (ctx.qarvr.winCla(columnar ? db::tableOf<Ptlq>() : db::tableOf<Nvn>()) != Response::Completed) {
            glo.qcl.clear();
            return;
        }
        columnar ? rptPtlqPorAutorizar(ctx) : rptNvnPorAutorizar(ctx);
        refresh();
    }

    // Checks run in a fixed order and the first failure ends them: concepts in the wildcard
    // grouping, then a payroll type, then both dates.
    void requireSelection() {
        const auto wildcards = db::Select<Cad>{ctx.db}.where("AGRUPACION = ?", glo.agrComodines);
        if (!rewordingErrors([&] { return wildcards.any(); }, core::errorStop))
            refuse("?GLO:TIPO_NOM", "La Agrupacion de Comodines " + clip(glo.agrComodines),
                   "No tiene Conceptos");
        if (isBlank(glo.tipo_nom))
            refuse("?GLO:TIPO_NOM", "Por favor seleccione el tipo de nomina", "Atencion");
        if (!glo.f_i || !glo.f_f) refuse("?GLO:F_I", "Indique campos solicitados", "Revise");
    }

    [[noreturn]] void refuse(const QString& field, const QString& text, const QString& caption) {
        // The focus moves before the throw, as nothing after it would run.
        focus(field);
        throw Refusal{text, caption, Icon::Exclamation};
    }

    // Safe to bind here because the base class, which holds `ctx`, is constructed before the
    // members.
    Glo& glo = ctx.glo;
    Nom payroll_;
    Review review_;
};

}  // namespace

Response winAutorizaNvn(Context& ctx, Request request) {
    return Launcher{ctx, request}.run();
}

}  // namespace qarv::authorization
