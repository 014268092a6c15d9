/*
 * Asks for one payroll and period and adds it to the queue in GLO:QCN. All fields edit one private
 * key, which starts from the payroll in Glo, and the descriptions beside them are looked up from
 * that key. Aceptar puts the key through a chain of checks; the first that fails shows a message
 * and moves the focus, leaving the window open. Only a key that passes them all is queued and
 * closes the dialog as Completed.
 */
#include "core/ui/period_dialog.h"

#include "core/period_queue.h"
#include "core/ui/procedure.h"

namespace qarv::core {
namespace {

class PeriodDialog : public Procedure {
public:
    // The key is given just a type and a class, so the year, month and number begin blank.
    PeriodDialog(Context& context, Request request)
        : Procedure(context,
                    {"Qarv:SlcNom",
                     "Selección de Periodos",
                     {"?loc:tipo_nom", "?loc:clase_nom", "?CallLookup", "?CallLookup:2", "?loc:ano",
                      "?loc:mes", "?loc:prd", "?Close", "?Button5"}},
                    request),
          key_{context.glo.tipo_nom, context.glo.clase_nom} {}

private:
    Item layout() override {
        return Column{
            payrollRow(), periodRow(),
            Buttons{cancel("?Close", "Cancelar"), button("?Button5", "Aceptar", [this] { queue(); })}};
    }

    Item payrollRow() {
        // Used both on accepting the type and after its lookup, so an emptied type does not leave
        // a class behind by either way.
        const auto dropClass = [this] {
            if (isBlank(key_.tipo_nom)) key_.clase_nom.clear();
        };
        auto& type = entry("?loc:tipo_nom", "Nomina :", key_.tipo_nom)
                         .width(2)
                         .tip("Nomina")
                         .lookup(payrolls(key_.tipo_nom, key_.clase_nom))
                         .onAccept(dropClass)
                         .onLookup(dropClass);
        const auto name = [this] { return describe<Nom>(key_.tipo_nom, key_.clase_nom); };
        return Row{type, entry("?loc:clase_nom", {}, key_.clase_nom).width(2),
                   type.lookupButton("?CallLookup"), display("?NOM:DESCRIPCION", {}, name, "@s30")};
    }

    Item periodRow() {
        // With the payroll blank the selector offers every payroll's periods, so the whole key is taken.
        auto& year =
            entry("?loc:ano", "Periodo :", key_.ano)
                .lookup(periods([this] { return key_; }, [this](const Cpr& cpr) { key_ = cpr.period(); }))
                .onAccept([this] {
                    // Rebuilding the key from the payroll alone blanks the month and the number
                    // together with the year.
                    if (isBlank(key_.ano)) key_ = {key_.tipo_nom, key_.clase_nom};
                });
        // A key that names no period shows a blank description, because an empty record stands in
        // for the missing row.
        const auto name = [this] { return fetchPeriod(ctx.db, key_).value_or(Cpr{}).descripcion; };
        return Row{year, entry("?loc:mes", {}, key_.mes), entry("?loc:prd", {}, key_.periodo),
                   year.lookupButton("?CallLookup:2"), display("?CPR:DESCRIPCION", {}, name, "@s30")};
    }

    void queue() {
        // The payroll is tested before the whole key so that a missing one gets its own message
        // and field. Each refusal returns at once, so one message is shown per attempt.
        if (isBlank(key_.tipo_nom) || isBlank(key_.clase_nom))
            return refuse("No Indico la Nómina", "?loc:tipo_nom");
        if (!key_.complete()) return refuse("No Indico el Periodo ", "?loc:ano");
        // Tested before the fetch, so a period already in the queue is refused without reading the
        // table.
        if (isQueued(ctx.glo.qcn, key_)) return refuse("Este Periodo ya existe ", "?loc:tipo_nom");
        // The month and the number may have been typed over, so the dates are those of the key on screen.
        const auto period = fetchPeriod(ctx.db, key_);
        if (!period) return refuse("La nómina no tiene ese periodo", "?loc:ano");
        // The fetched row is queued, not the typed key, so the entry is built from what the table
        // holds.
        queuePeriod(ctx.glo.qcn, *period);
        close(Response::Completed);
    }

    void refuse(const QString& text, const QString& field) {
        ctx.desktop.message(text, "Revise", Icon::Exclamation);
        focus(field);
    }

    PeriodKey key_;
};

}  // namespace

Response slcNom(Context& ctx, Request request) {
    return PeriodDialog{ctx, request}.run();
}

}  // namespace qarv::core
