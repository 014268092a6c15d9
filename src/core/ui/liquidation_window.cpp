/*
 * Lets the user name a payroll and a period, then liquidates it. The five key fields edit the
 * shared Glo directly, so the functions called with the context find them there without being
 * handed them. The date range is derived from those fields: accepting a type, class, month or
 * number fetches the period again, while taking a period row sets the fields and the range
 * together. The Liquidar button copies the range into Glo, writes the header and then starts the
 * liquidation, and the window stays open afterwards.
 */
#include "core/ui/liquidation_window.h"

#include "core/liquidation.h"
#include "core/trace.h"
#include "core/ui/procedure.h"

namespace qarv::core {
namespace {

class LiquidationWindow : public Procedure {
public:
    LiquidationWindow(Context& context, Request request, QString company)
        : Procedure(context,
                    {liquidationTag,
                     "Liquidación de Turnos",
                     {"?Btnliq", "?btnsalir", "?CallLookup", "?GLO:TIPO_NOM", "?GLO:ANO", "?GLO:MES",
                      "?GLO:CLASE_NOM", "?GLO:PRD", "?CallLookup:2"}},
                    request),
          glo_(context.glo),
          company_(std::move(company)) {}

private:
    bool prepare() override {
        // The window always begins with no payroll and no period chosen.
        glo_.setPeriod({});
        // Read once as the window opens, so the flag handed to srcPtlq and the way the trace ends
        // agree for as long as the window lives.
        debug_ = debugsLiquidation(ctx);
        ctx.log.restart();
        return true;
    }

    Item layout() override {
        return Column{
            group("?Group1", "Liquidación de Turnos",
                  Column{Row{display("?LOC:CPRDESDE", "Desde :", range_.from),
                             display("?LOC:CPRHASTA", "Hasta :", range_.to)},
                         radios("?LOC:FORMA", "Forma de Liquidación", forma_,
                                {{"Turno Real", "R"}, {"Turno Teórico", "T"}, {"Autorizado", "A"}})
                             .tip("Base de Liquidación"),
                         display(
                             "?GLO:OUPUT", {}, [this] { return glo_.ouput; }, "@s60")
                             .whileRunning(),
                         Buttons{button("?Btnliq", "Liquidar", [this] { liquidar(); }),
                                 cancel("?btnsalir", "Salir")}}),
            group("?Group2", "Nomina a Liquidar", Column{payrollRow(), periodRow()}),
        };
    }

    // The payroll is what the user names first, though its group is the lower one.
    void arrange() override { focus("?GLO:TIPO_NOM"); }

    Item payrollRow() {
        ui::Lookup lookup = payrolls(glo_.tipo_nom, glo_.clase_nom);
        const auto choose = lookup.choose;
        // The earlier function is copied first because the new one replaces it in the same object.
        // When nothing is taken the class is blanked, so the class of the previous payroll does
        // not stay beside a newly typed type.
        lookup.choose = [this, choose] {
            if (choose()) return true;
            glo_.clase_nom.clear();
            return false;
        };
        auto& type = entry("?GLO:TIPO_NOM", "Tipo :", glo_.tipo_nom).width(2).lookup(lookup).onAccept([this] {
            followSelection();
        });
        return Row{type, type.lookupButton("?CallLookup"),
                   entry("?GLO:CLASE_NOM", "Clase :", glo_.clase_nom).width(2).onAccept([this] {
                       followSelection();
                   })};
    }

    Item periodRow() {
        ui::Lookup lookup = periods([this] { return glo_.period(); }, [this](const Cpr& cpr) { take(cpr); });
        const auto choose = lookup.choose;
        // A failed choice blanks the month, the number and the dates but leaves the year as typed.
        // The range is emptied by hand because no period is fetched on this path.
        lookup.choose = [this, choose] {
            if (choose()) return true;
            glo_.mes.clear();
            glo_.prd.clear();
            range_ = {};
            return false;
        };
        auto& year = entry("?GLO:ANO", "Año :", glo_.ano).width(4).lookup(lookup);
        const auto follow = [this] { followSelection(); };
        return Row{year, entry("?GLO:MES", "mes:", glo_.mes).width(2).onAccept(follow),
                   entry("?GLO:PRD", "periodo :", glo_.prd).width(2).onAccept(follow),
                   year.lookupButton("?CallLookup:2")};
    }

    void take(const Cpr& cpr) {
        glo_.ano = cpr.ano;
        glo_.mes = cpr.mes;
        glo_.prd = cpr.periodo;
        range_ = cpr.timeDates();
    }

    // The dates are always those of the period that the five fields name, or none.
    void followSelection() {
        // A key without a period row gives an empty range, not the dates of the period named
        // before.
        const auto cpr = fetchPeriod(ctx.db, glo_.period());
        range_ = cpr ? cpr->timeDates() : DateRange{};
    }

    void liquidar() {
        // This comes first because the year has no accept handler here, and because both Glo dates
        // are copied from the range before the header is written.
        followSelection();
        glo_.f_inicial = range_.from;
        glo_.f_final = range_.to;
        writeLiquidationHeader(ctx);
        refresh();
        srcPtlq(ctx, {clip(forma_), clip(company_), debug_});
        if (debug_)
            abreTraza(ctx);
        else
            ctx.log.restart();
    }

    Glo& glo_;
    QString company_;
    DateRange range_;
    Text<1> forma_;
    bool debug_ = false;
};

}  // namespace

Response winPtlq(Context& ctx, Request request, const QString& company) {
    return LiquidationWindow{ctx, request, company}.run();
}

}  // namespace qarv::core
