/*
 * Two windows that generate shift records from captured marks, one for a single day and one for a
 * whole period. Both follow the same path: prepare() reads the variables and the selection,
 * validaAceptar() has check() settle the days, and generate() runs the import over them with the
 * rows it replaces. The range member ties these steps together: check() sets it, and both the
 * replacement and the run read it, so the check must come first. The period window closes after
 * its run, while the day window takes no notice of the outcome.
 */
#include "shiftgen/ui/captured_marks_windows.h"

#include "core/trace.h"
#include "core/ui/liquidation_browse.h"
#include "shiftgen/captured_generation.h"
#include "shiftgen/ui/run_window.h"

namespace qarv::shiftgen {
namespace {

constexpr auto title = "Confirmar Proceso de Generación de Marcaciones";

class CapturedMarksWindow : public RunWindow {
public:
    using RunWindow::RunWindow;

protected:
    bool prepare() override {
        readVariables("Carnet", "S");
        return true;
    }

    // The run header is the same for the day and for the period.
    Outcome generate(const QString& tipoGen, const Replacement& replaces) {
        core::RunTrace trace{ctx};
        trace.writeHeader("  Para la Generacion del PTUD DEL PTUX qarv:WinGenPTUD_PTUX ", range);
        refresh();
        const Outcome outcome = srcImpPtudPtux(ctx, {range, debug != 0, campCodigo, tipoGen, replaces});
        // The counter is cleared on both sides of a run, here and at the start of check(), so no
        // count is carried over to the next one.
        ctx.glo.treg = 0;
        trace.muestraTraza();
        refresh();
        return outcome;
    }

    // Answers the days to generate, or tells the user why there are none; for want of marks, and closes.
    std::optional<DateRange> check(const std::function<DateRange(const Cpr&)>& daysOf,
                                   const QString& tipoGen) {
        // Ends in one of four ways. Days found are stored in range and answered. Without marks the
        // window closes as cancelled. If the period no longer exists, the displayed range is
        // emptied. After another refusal the window and its range stay as they are, so that the
        // user can correct the fields.
        ctx.glo.treg = 0;
        const CheckedGeneration checked = checkGeneration(ctx, daysOf, tipoGen, refusal());
        if (checked.range) {
            range = *checked.range;
            refresh();
        } else if (checked.noMarks) {
            close(Response::Cancelled);
        } else if (!fetchPeriod(ctx.db, ctx.glo.period())) {
            range = {};
            refresh();
        }
        return checked.range;
    }
};

class DayWindow : public CapturedMarksWindow {
public:
    DayWindow(Context& context, Request request, const std::function<void()>& informe)
        : CapturedMarksWindow(
              context,
              {"Qarv:WinGenPTUD_PTUXDIA",
               title,
               {"?GLO:TIPO_NOM", "?GLO:ANO", "?GLO:MES", "?GLO:CLASE_NOM", "?CallLookup:2", "?GLO:PRD",
                "?CallLookup:3", "?GLO:FECHA_M", "?Calendar", "?loc:debug", "?GLO:BscEntSal",
                "?LOC:CampCodigo", "?Informe", "?Consulta", "?OkButton", "?Close"}},
              request),
          informe_(informe) {}

private:
    bool prepare() override {
        CapturedMarksWindow::prepare();
        // A kind already selected is respected; only a blank one becomes "Todas".
        if (isBlank(ctx.glo.tipo_gen)) ctx.glo.tipo_gen = "Todas";
        loadSelection();
        return true;
    }

    // Once the base has loaded the period, its range gives way to one from the chosen day to the
    // next: 10 March shows as 10 to 11 March. Without a day the range is empty. Accepting asks
    // check() for the day alone, as 10 to 10 March.
    void cargaPeriodo(const Cpr& cpr) override {
        RunWindow::cargaPeriodo(cpr);
        const Date day = ctx.glo.fecha_m;
        range = day ? DateRange{day, day + 1} : DateRange{};
    }

    Item layout() override {
        const Column parameters{
            payrollField(),
            periodField(),
            rangeField(),
            entry("?GLO:FECHA_M", "Fecha :", ctx.glo.fecha_m)
                .picture("@d6.")
                .lookup("?Calendar", calendar(ctx.glo.fecha_m), "..."),
            choice("?GLO:TIPO_GEN", "Tipo de Generación :", ctx.glo.tipo_gen,
                   {{"Manual", "Manual"}, {"Marcaciones", "Marcaciones"}, {"Todas", "Todas"}}),
        };
        // The comma runs refresh() after the report has returned.
        return sheet(group("?Group", "Importacion", parameters), {"Variables", Column{commonVariables()}},
                     {button("?Informe", "Informe", [this] { informe_(), refresh(); }),
                      button("?Consulta", "Consulta", [this] {
                          core::winLiqPtud(ctx, Request::None);
                          refresh();
                      })});
    }

    // The period is ignored when naming the days, since the date field alone decides them. The
    // same generation kind goes to the check, the replacement and the run, which must agree on it.
    void validaAceptar() override {
        const Date day = ctx.glo.fecha_m;
        if (!check([day](const Cpr&) { return DateRange{day, day}; }, ctx.glo.tipo_gen)) return;
        generate(ctx.glo.tipo_gen, dayReplacement(ctx, range, ctx.glo.tipo_gen));
    }

    std::function<void()> informe_;
};

class PeriodWindow : public CapturedMarksWindow {
public:
    PeriodWindow(Context& context, Request request)
        : CapturedMarksWindow(
              context,
              {"Qarv:WinGenPTUD_PTUX",
               title,
               {"?GLO:TIPO_NOM", "?GLO:ANO", "?GLO:MES", "?GLO:CLASE_NOM", "?CallLookup:2", "?GLO:PRD",
                "?CallLookup:3", "?loc:debug", "?GLO:BscEntSal", "?LOC:CampCodigo", "?OkButton", "?Close"}},
              request) {}

private:
    bool prepare() override {
        CapturedMarksWindow::prepare();
        // An exact comparison once trailing blanks are gone: a lowercase "s" leaves it off. It is
        // read once here, so a change to the variable while the window is open has no effect.
        evening_ = clip(ctx.dvlq.leerVsv(setting::revFiant)) == u"S";
        loadSelection();
        return true;
    }

    Item layout() override {
        const Column parameters{payrollField(), periodField(), rangeField()};
        return sheet(group("?Group", "Importacion", parameters), {"Variables", Column{commonVariables()}});
    }

    // The days come from the period record. The empty kind goes to both the check and the run, as
    // this window offers no choice of one. Anything but Outcome::Done is answered to the caller as
    // cancelled.
    void validaAceptar() override {
        if (!check([](const Cpr& cpr) { return cpr.timeDates(); }, {})) return;
        const Outcome outcome = generate({}, periodReplacement(ctx, range, evening_));
        close(outcome == Outcome::Done ? Response::Completed : Response::Cancelled);
    }

    bool evening_ = false;
};

}  // namespace

Response winGenPtudPtuxDia(Context& ctx, Request request, const std::function<void()>& informe) {
    return DayWindow{ctx, request, informe}.run();
}

Response winGenPtudPtux(Context& ctx, Request request) {
    return PeriodWindow{ctx, request}.run();
}

}  // namespace qarv::shiftgen
