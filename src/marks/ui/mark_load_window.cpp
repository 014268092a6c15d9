/*
 * Asks for the parameters of a load of marks, runs the load and shows its trace. prepare reads the
 * settings before layout binds them to controls, and arrange then settles whether the policy is
 * shown. validaAceptar checks the period, loads and closes the window with the result. Part of the
 * selection travels in ctx.glo, which other windows share.
 */
#include "marks/ui/mark_load_window.h"

#include "core/trace.h"
#include "marks/mark_loader.h"
#include "shiftgen/ui/run_window.h"

namespace qarv::marks {
namespace {

class MarkLoadWindow : public shiftgen::RunWindow {
public:
    MarkLoadWindow(Context& context, Request request)
        : RunWindow(context,
                    {"qarv:WinGenPTUX_Plano",
                     "Proceso de Importación de Plano al Sistema",
                     {"?GLO:TIPO_NOM", "?GLO:ANO", "?GLO:MES", "?GLO:CLASE_NOM", "?CallLookup:2", "?GLO:PRD",
                      "?CallLookup:3", "?LOC:POLITICA", "?CallLookup", "?GLO:INPUT", "?LookupFile",
                      "?loc:debug", "?GLO:BscEntSal", "?LOC:CampCodigo", "?Qarv:VerifPlano", "?LOC:PlanoFijo",
                      "?OkButton", "?Close"}},
                    request) {}

private:
    bool prepare() override {
        readVariables("Carnet", "S");
        planoFijo_ = ctx.dvlq.leerVsv(planoFijo);
        // Kept apart from planoFijo_, which is bound to an entry and can change while the window
        // is open.
        fixedAtStart_ = isFixed();
        loadSelection();
        // Set at each opening, whatever an earlier run left there; validaAceptar reads it back to
        // decide whether the load replaces the earlier one.
        ctx.glo.borra = "S";
        return true;
    }

    bool isFixed() const { return clip(planoFijo_) == u"S"; }

    Item layout() override {
        const Column parameters{
            display("?PlanoFijo", "Plano Fijo ", planoFijo_),
            group("?Group", "Importacion",
                  Column{payrollField(), periodField(), rangeField(), policyField(), fileField(),
                         deleteOption("Borrar Archivo PTUX Anterior")}),
        };
        std::vector<Item> variables = commonVariables();
        variables.push_back(verifPlanoField());
        variables.push_back(entry("?LOC:PlanoFijo",
                                  "Cargar plano fijo para importar Tiempos ===> Qarv:PlanoFijo", planoFijo_));
        return sheet(parameters, {"Variables", Column{variables}});
    }

    // The policy stays visible or hidden as the setting was when the window opened.
    void arrange() override {
        for (const char* name : {"?LOC:POLITICA", "?CallLookup"}) control(name).setVisible(!fixedAtStart_);
    }

    void validaAceptar() override {
        ctx.glo.treg = 0;
        // A policy is required only when the fixed layout is off. The setting is read as the field
        // holds it now, not as it was at the opening.
        const auto cpr = checkLoad(ctx, isFixed() || !isBlank(politica), refusal());
        if (!cpr) {
            // A refused load leaves the window open for another try. The range is emptied when the
            // period does not exist, so that no dates of another period stay on show.
            if (!fetchPeriod(ctx.db, ctx.glo.period())) range = {};
            return refresh();
        }
        // Comes before the trace header and the load, since both take their dates from range.
        range = cpr->timeDates();
        refresh();

        core::RunTrace trace{ctx};
        trace.writeHeader("  Para la Generacion del Plano al sistema (PTUX) por qarv:WinGenPTUX_Plano ",
                          range);
        refresh();
        const MarkLoad load{range, debug != 0, campCodigo, policy, sameCode(ctx.glo.borra, "S")};
        const Outcome outcome = srcImpPtuxPlano(ctx, load);
        ctx.glo.treg = 0;
        trace.muestraTraza();
        // Any outcome but Done closes as cancelled, and runWindow then reports the call as not
        // completed.
        close(outcome == Outcome::Done ? Response::Completed : Response::Cancelled);
    }

    Text<20> planoFijo_;
    bool fixedAtStart_ = true;
};

}  // namespace

Response winGenPtuxPlano(Context& ctx, Request request) {
    return MarkLoadWindow{ctx, request}.run();
}

}  // namespace qarv::marks
