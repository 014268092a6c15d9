/*
 * Puts the two schedule generators behind windows: one fills a date range from default schedules,
 * the other expands shift programmes for a queue of periods. Both windows edit the shared Glo
 * directly, so what is entered or queued there outlasts the window. The defaults window passes its
 * payroll and dates to the generator and stays open. The programmes window fills the queue, runs
 * the generator on it and closes with the outcome.
 */
#include "schedules/ui/generation_windows.h"

#include "core/ui/period_dialog.h"
#include "core/ui/procedure.h"
#include "schedules/schedule_generation.h"

namespace qarv::schedules {
namespace {

class DefaultsWindow : public core::Procedure {
public:
    DefaultsWindow(Context& context, Request request)
        : Procedure(context,
                    {defaultsTag,
                     "Generación de Horarios por Fechas",
                     {"?GLO:CLASE_NOM", "?CallLookup", "?GLO:ANO", "?GLO:MES", "?GLO:PRD", "?CallLookup:2",
                      "?GLO:F_1", "?Button5", "?GLO:F_2", "?Button5:2", "?Button4", "?Close"}},
                    request),
          glo_(context.glo) {}

private:
    Item layout() override {
        auto& type = entry("?GLO:TIPO_NOM", "Tipo Nomina :", glo_.tipo_nom)
                         .width(2)
                         .lookup(payrolls(glo_.tipo_nom, glo_.clase_nom));
        // Picking a period also replaces both dates with its first and last day. They can still be
        // edited, and the run is given the dates, not the period.
        const auto take = [this](const Cpr& cpr) {
            glo_.setPeriod(cpr);
            glo_.f_1 = cpr.f_ini;
            glo_.f_2 = cpr.f_fin;
        };
        auto& year = entry("?GLO:ANO", "Periodo :", glo_.ano)
                         .width(4)
                         .lookup(periods([this] { return glo_.period(); }, take));
        return Column{
            payrollRow(type, entry("?GLO:CLASE_NOM", {}, glo_.clase_nom).width(2),
                       [this] { return glo_.period(); }),
            periodRow(year, entry("?GLO:MES", {}, glo_.mes).width(2),
                      entry("?GLO:PRD", {}, glo_.prd).width(2), [this] { return glo_.period(); }),
            Row{entry("?GLO:F_1", "Fecha Inicial :", glo_.f_1).lookup("?Button5", calendar(glo_.f_1), "C"),
                entry("?GLO:F_2", "Fecha Final :", glo_.f_2).lookup("?Button5:2", calendar(glo_.f_2), "C")},
            Buttons{button("?Button4", "Generar", [this] { generate(); }), cancel("?Close", "&Salir")},
        };
    }

    // A blank payroll type or class, or an unset date, stops the run before anything is generated.
    // The focus goes to the initial date whichever of the four is missing.
    void generate() {
        if (isBlank(glo_.tipo_nom) || isBlank(glo_.clase_nom) || !glo_.f_1 || !glo_.f_2) {
            ctx.desktop.message("Faltan parametros por definir", "Revise", Icon::Exclamation);
            return focus("?GLO:F_1");
        }
        // The window stays open whatever the outcome, so another range can be generated straight
        // away.
        generateFromDefaults(ctx, glo_.tipo_nom, glo_.clase_nom, {glo_.f_1, glo_.f_2});
    }

    Glo& glo_;
};

// Button2 fills the queue, Button4 takes periods out of it and Button3 runs the generator over
// what is left. The queue is the one in Glo, not a copy held by the window.
class ProgrammesWindow : public core::Procedure {
public:
    ProgrammesWindow(Context& context, Request request, const QString& parameter)
        : Procedure(context,
                    {programmesTag,
                     "Generacion de Turnos a Tiempos",
                     {"?Button2", "?Button4", "?Close", "?Button3"}},
                    request),
          glo_(context.glo),
          parameter_(parameter.leftJustified(32, u' ', true)) {}

private:
    bool prepare() override {
        // The clamp comes before the narrowing to eight bits: a setting of 300 gives 255, where a
        // bare cast would wrap to 44, and -1 gives 0 instead of 255.
        debug_.level =
            static_cast<uint8_t>(std::clamp(toInt32(toNumber(ctx.dvlq.leerVsv(debugCierre))), 0, 255));
        debug_.employee = ctx.dvlq.leerVsv(debugCierreE);
        nVarPer_ = static_cast<uint8_t>(std::clamp(toInt32(toNumber(ctx.dvlq.leerVsv(nVarPer))), 0, 255));
        ctx.dvlq.leerVsv(mnjCompensado);
        // The bar is shared with the other runs, and the last one may have left it full.
        glo_.treg = 0;
        // Periods left in the shared queue by an earlier opening must go before the next open one
        // is added, or they would be generated along with it.
        glo_.qcn.clear();
        // The constructor pads or cuts the parameter to 32 characters, so an empty one has a blank
        // payroll type here and queues nothing.
        if (!isBlank(parameter_.left(2))) queueNextOpenPeriod(ctx, parameter_);
        return true;
    }

    Item layout() override {
        setSize(720, 420);
        // The list shows the queue itself, so a change to the vector has to be followed by a
        // reload through this pointer, as in select and exclude.
        queue_ = &list<Qcn>("?LIST1", glo_.qcn);
        queue_->group("Nómina")
            .column("Tipo", &Qcn::tipo_nom, "@s2")
            .column("Clase", &Qcn::clase_nom, "@s2")
            .group("Periodo")
            .column("Año", &Qcn::ano, "@s4")
            .column("Mes", &Qcn::mes, "@s2")
            .column("Periodo", &Qcn::periodo, "@s2")
            .group()
            .column(
                "Estado", [](const Qcn& row) { return Value{toNumber(row.estado)}; }, "@n3")
            .column("Descripción", &Qcn::descripcion, "@s50");
        const Column periods{
            *queue_,
            Row{button("?Button2", "Seleccionar Periodo", [this] { select(); }),
                button("?Button4", "Excluir Periodo", [this] { exclude(); })},
        };
        const Column variables{
            display(
                "?LOC:DEBUGEMP", "Visualizar un Empleado ==> Dvtsi:GenPtudDebugEMP :",
                [this] { return Value{debug_.employee}; }, "@s20"),
            display(
                "?LOC:DEBUG", "Visualizar Global con ==> Dvtsi:GenPtudDebug :",
                [this] { return Value{int32_t{debug_.level}}; }, "@n1"),
            display(
                "?LOC:N_VAR_PER", "# de Dias en Variable del Periodo ==> Kolvy:N_var_per :",
                [this] { return Value{int32_t{nVarPer_}}; }, "@n1"),
        };
        return Column{
            tabs("?Sheet", {{"Periodos", periods}, {"Variables", variables}}),
            display(
                "?GLO:DESPRD", {}, [this] { return Value{QString{glo_.desprd}}; }, "@s60"),
            display(
                "?GLO:APENMB", {}, [this] { return Value{QString{glo_.apenmb}}; }, "@s40"),
            progress("?GLO:TREG", glo_.treg),
            Buttons{button("?Button3", "Generar", [this] { generate(); }), cancel("?Close", "Salir")},
        };
    }

    // The parameter may already have queued a period, so the buttons are set from the queue and
    // not from an assumed empty start.
    void arrange() override { setButtons(); }

    // A period can be selected only while the queue is empty.
    void setButtons() {
        const bool queued = !glo_.qcn.empty();
        control("?Button3").setVisible(queued);
        control("?Button4").setVisible(queued);
        control("?Button2").setVisible(!queued);
    }

    void select() {
        core::slcNom(ctx);
        queue_->reload();
        setButtons();
    }

    void exclude() {
        // With no row marked, or an index past the end, nothing is erased. Taking out the last
        // period empties the queue, and setButtons then offers the selection again.
        if (const auto index = queue_->currentIndex(); index && *index < glo_.qcn.size())
            glo_.qcn.erase(glo_.qcn.begin() + static_cast<ptrdiff_t>(*index));
        queue_->reload();
        setButtons();
    }

    void generate() {
        if (glo_.qcn.empty()) return;
        const Outcome outcome = generateFromProgrammes(ctx, debug_);
        // The window closes after a run whether or not it succeeded. Done becomes Completed and
        // any other outcome Cancelled, which is what the caller of winGenPtuf receives.
        close(outcome == Outcome::Done ? Response::Completed : Response::Cancelled);
    }

    Glo& glo_;
    QString parameter_;
    ProgrammeDebug debug_;
    uint8_t nVarPer_ = 0;
    // Null until layout creates the list. Select and exclude use it unchecked because they are
    // reached from buttons that layout makes after it.
    ui::MemoryList<Qcn>* queue_ = nullptr;
};

}  // namespace

// The window's own response is dropped, so a caller sees Cancelled even after successful runs and
// cannot tell from it whether anything was generated.
Response winGenPthf(Context& ctx, Request request) {
    DefaultsWindow{ctx, request}.run();
    return Response::Cancelled;
}

Response winGenPtuf(Context& ctx, Request request, const QString& parameter) {
    return ProgrammesWindow{ctx, request, parameter}.run();
}

}  // namespace qarv::schedules
