/*
 * Runs either of two period closes from one window template, whose parameter is the class that
 * does the closing. The close object is built when the window is prepared; it supplies the
 * starting key and the configuration shown on the second tab. The user edits a copy of that key,
 * and Aceptar passes the copy to the close's run, whose ending decides whether the window stays
 * open or with which response it shuts. Under an unattended host the time close skips the window
 * and runs on its own starting key.
 */
#include "core/ui/period_close_window.h"

#include "core/ui/procedure.h"

namespace qarv::core {
namespace {

// Both windows share this list. Procedure::secure looks up each name as a control, so a name here
// must match one that layout creates.
const QStringList closeControls{"?Close",   "?Button5", "?loc:tipo_nom", "?loc:clase_nom", "?CallLookup",
                                "?loc:ano", "?loc:mes", "?loc:prd",      "?CallLookup:2"};

template <class Close>
class CloseWindow : public Procedure {
public:
    CloseWindow(Context& context, Request request, const QString& tag, const QString& title,
                std::function<Close()> makeClose)
        : Procedure(context, {tag, title, closeControls}, request), makeClose_(std::move(makeClose)) {}

private:
    // Known at compile time, so the parts meant for one close are not even compiled for the other,
    // which need not have the methods they call.
    static constexpr bool tiempos = std::is_same_v<Close, TiemposClose>;

    bool prepare() override {
        // Built here and not in the constructor, so Procedure::run has already checked the right.
        // Layout and arrange dereference the optional, so it has to be filled before them.
        close_.emplace(makeClose_());
        key_ = close_->input().key;
        return true;
    }

    Item layout() override {
        auto& type = entry("?loc:tipo_nom", "Nomina :", key_.tipo_nom)
                         .width(4)
                         .lookup(payrolls(key_.tipo_nom, key_.clase_nom));
        auto& year = entry("?loc:ano", "Periodo :", key_.ano).width(4).lookup(periodLookup());
        if constexpr (!tiempos) {
            // Here an emptied type or year takes with it the fields that depend on it.
            type.onAccept([this] {
                if (isBlank(key_.tipo_nom)) key_.clase_nom.clear();
                return true;
            });
            year.onAccept([this] {
                if (isBlank(key_.ano)) {
                    key_.mes.clear();
                    key_.periodo.clear();
                }
                return true;
            });
        }
        const auto inHand = [this] { return key_; };
        const Column parameters{
            payrollRow(type, entry("?loc:clase_nom", {}, key_.clase_nom).width(4), inHand),
            periodRow(year, entry("?loc:mes", {}, key_.mes).width(2),
                      entry("?loc:prd", {}, key_.periodo).width(2), inHand),
        };
        // Refers to an object reached through close_, and both displays keep that reference.
        // Replacing close_ while the window is open would leave them pointing at a dead object.
        const CloseConfiguration& configuration = close_->configuration();
        const Column variables{
            display(
                "?Dvtsi:WingenPTUD", "Generacion de Turnos a Tiempos ===> Dvtsi:WingenPTUD",
                [&configuration] { return Value{configuration.wingenPtud}; }, "@s20"),
            display(
                "?Qarv:CHGEstructura", "Cambiar Estructura ===> Qarv:CHGEstructura",
                [&configuration] { return Value{configuration.chgEstructura}; }, "@s20"),
        };
        return Column{
            tabs("?Sheet", {{"Parametros", parameters}, {"Variables", variables}}),
            Buttons{button("?Button5", "Aceptar", [this] { accept(); }), cancel("?Close", "Cancelar")}};
    }

    ui::Lookup periodLookup() {
        // Takes the year, month and number and leaves the payroll as it stands. Rows of both
        // calendars go through it, seen as a PeriodKey.
        const auto take = [this](const PeriodKey& chosen) {
            key_.ano = chosen.ano;
            key_.mes = chosen.mes;
            key_.periodo = chosen.periodo;
        };
        if constexpr (tiempos) {
            // When the close works on the time calendar, both the direct fetch and the selector
            // use Cprt; otherwise control falls through to the Cpr lookup below.
            if (close_->onTimeCalendar())
                return lookup(
                    [this] {
                        db::Select<Cprt> select{ctx.db};
                        return select.where(key_.condition()).first();
                    },
                    [this](Request opened) { return ctx.dvnom.slcCprta(opened, key_); },
                    [take](const Cprt& row) { take(row); });
        }
        return periods([this] { return key_; }, [take](const Cpr& row) { take(row); });
    }

    void arrange() override {
        if constexpr (tiempos) {
            // From mode 2 up the key is fixed: its fields and lookup buttons are disabled, and
            // Aceptar runs with the key that prepare copied. In modes below 2 the user may change
            // it.
            if (close_->mode() < 2) return;
            for (const char* name : {"?loc:tipo_nom", "?loc:clase_nom", "?CallLookup", "?loc:ano", "?loc:mes",
                                     "?loc:prd", "?CallLookup:2"})
                control(name).setEnabled(false);
        }
    }

    void accept() {
        using Ending = typename Close::Ending;
        // A refusal puts the user back on the field at fault with the window still open, so the
        // key can be corrected and tried again. Every other ending shuts the window, and Closed
        // alone is reported as Completed.
        const Ending ending = close_->run(key_);
        if (ending == Ending::RefusedOnPayroll) return focus("?loc:tipo_nom");
        if (ending == Ending::RefusedOnPeriod) return focus("?loc:ano");
        // This close writes no trace, so its end is told in words.
        if (!tiempos && ending == Ending::Closed)
            ctx.desktop.message("Proceso terminado", "Revise", Icon::Exclamation);
        close(ending == Ending::Closed ? Response::Completed : Response::Cancelled);
    }

    std::function<Close()> makeClose_;
    std::optional<Close> close_;
    PeriodKey key_;
};

}  // namespace

Response cierreTiempos(Context& ctx, Request request, const QString& parameter) {
    if (unattendedHost(ctx)) {
        // No Procedure is built on this path, so the right that Procedure::run would check has to
        // be checked here, before the close is created.
        if (!ProcedureRights{ctx, cierreTiemposTag}.check()) return Response::Cancelled;
        TiemposClose close{ctx, parameter};
        return close.run(close.input().key) == TiemposClose::Ending::Closed ? Response::Completed
                                                                            : Response::Cancelled;
    }
    // The lambda holds references to the arguments. That works because run() ends before this
    // function returns, and the window is a temporary of the same statement.
    return CloseWindow<TiemposClose>{ctx, request, cierreTiemposTag, "Cierre de Tiempos - Qarv:CierreTiempos",
                                     [&] {
                                         return TiemposClose{ctx, parameter};
                                     }}
        .run();
}

Response cierreTiempTud(Context& ctx, Request request, const QString& parameter,
                        const GenerationWindow& winGenPtuf) {
    return CloseWindow<TiempTudClose>{ctx, request, cierreTiempTudTag,
                                      "Cierre de Tiempos Qarv:CierreTiemPTUD ",
                                      [&] {
                                          return TiempTudClose{ctx, parameter, winGenPtuf};
                                      }}
        .run();
}

}  // namespace qarv::core
