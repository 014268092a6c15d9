/*
 * Shows two linked lists, employees above and the novelties of the highlighted one below, and
 * opens the form to change or delete a novelty. `prepare` gathers the filters, what the user may
 * see and which pending novelties are in scope, before `layout` builds the lists that use them.
 * SQL conditions narrow the rows first, and the `keep` functions then decide row by row. The
 * period in hand passes untouched from the launcher's `Review` to the form.
 */
#include "authorization/ui/novelty_browse.h"

#include "authorization/ui/novelty_form.h"
#include "core/ui/procedure.h"

namespace qarv::authorization {
namespace {

// Empty `Look` for a row without a stamp, so it keeps the normal colours. The selected state is
// set too, otherwise the red would be lost on the highlighted row.
ui::Look redWhenStamped(const Nvn& nvn) {
    if (isBlank(nvn.remision)) return {};
    return {.text = Qt::red, .selectedText = Qt::red, .selectedBackground = Qt::white};
}

class NoveltyBrowse : public core::Procedure {
public:
    NoveltyBrowse(Context& context, Request request, const Review& review)
        : Procedure(context,
                    {"Qarv:BrwNVNautoriza",
                     "Autorizacion de Novedades de Tiempos",
                     {"?Close", "?Help", "?Change", "?Delete", "?EMP:EMPLEADO", "?EMP:APELLIDO"}},
                    request),
          review_(review) {}

private:
    bool prepare() override {
        visibility_ = ctx.dvlq.oVerSelfsv();
        // The scope starts with no concepts, and the query below adds those of the wildcard
        // grouping. The set is read once per opening, so a change to CAD shows when the browse is
        // opened again. If the grouping had no concepts, no pending novelty would be listed.
        scope_ = {review_.envioTiempos, {}, {ctx.glo.f_i, ctx.glo.f_f}};
        db::Select<Cad>{ctx.db}.where("AGRUPACION = ?", ctx.glo.agrComodines).each([this](const Cad& cad) {
            scope_.concepts.insert(cad.concepto);
        });
        return true;
    }

    Item layout() override {
        // The employee list has to exist first, because the novelty list keeps a reference to it
        // for its own condition.
        auto& employees = employeeList();
        auto& novelties = noveltyList(employees);
        // Without this the lower list would go on showing the novelties of the employee
        // highlighted before.
        employees.onSelection([&novelties] { novelties.reset(); });
        // Page 0 is "Por Empleado" and the other is "Por Apellido". The order changes with the tab
        // so that the list is sorted by the field its locator searches.
        const auto reorder = [&employees](int page) {
            employees.orderBy(page == 0 ? "EMPLEADO" : "APELLIDO").reload();
        };
        const Item locators =
            tabs("?CurrentTab",
                 {{"Por Empleado",
                   locator("?EMP:EMPLEADO", "Empleado :", employees, 20).tip("Código asignado al Empleado")},
                  {"Por Apellido", locator("?EMP:APELLIDO", "Apellido :", employees, 25)}},
                 reorder);
        const Item updates =
            updateButtons(novelties, {.change = {"?Change"}, .remove = {"?Delete"}},
                          [this](Request opened, Nvn& row) { return openForm(opened, row); });
        return Column{
            Row{display("?GLO:TIPO_NOM", "Nómina :", ctx.glo.tipo_nom),
                display("?GLO:CLASE_NOM", {}, ctx.glo.clase_nom), display("?GLO:F_I", "Desde :", ctx.glo.f_i),
                display("?GLO:F_F", "Hasta :", ctx.glo.f_f)},
            locators,
            Split{Qt::Vertical, employees, tabs("?Sheet", {{"Novedades", Column{novelties, updates}}}), 40},
            Buttons{help("?Help").icon(QStyle::SP_DialogHelpButton),
                    cancel("?Close", "Salir").icon(QStyle::SP_DialogCloseButton)},
        };
    }

    void arrange() override { focus("?Browse:1"); }

    ui::Browse<Emp>& employeeList() {
        auto& rows = browse<Emp>("?Browse:1", ctx.db);
        rows.widget()->setToolTip("Consultando Empleados");
        // The condition is computed once, in the capture, so the settings behind it are not read
        // again on each reload. Visibility is tested per employee on the rows that come back.
        rows.where([condition = reviewedEmployees(ctx)] { return condition; })
            .keep([this](const Emp& emp) { return visibility_.shows(emp.empleado); })
            .column("Empleado", &Emp::empleado, "@s12")
            .column("Apellidos Nombre", &Emp::fullName, "@s45")
            .group("Fechas")
            .column("Ingreso", &Emp::f_ingreso)
            .column("Antigüedad", &Emp::f_antiguedad)
            .group()
            .column("Estado", &Emp::estado)
            .column("Centro de Costo", &Emp::ccosto)
            .column("Oficio", &Emp::oficio, "@s12");
        return rows;
    }

    ui::Browse<Nvn>& noveltyList(const ui::Browse<Emp>& employees) {
        const auto ofEmployee = [&employees] {
            const auto emp = employees.current();
            // With no employee highlighted, "1 = 0" matches no row and the list stays empty.
            // Unlike the employees' condition, this one is built on each call, since the
            // highlighted employee changes.
            return emp ? db::Sql{"EMPLEADO = ?", emp->empleado} : db::Sql{"1 = 0"};
        };
        const auto listed = [this](const Nvn& nvn) {
            // Both tests must pass: the user may see this employee and concept, and the novelty is
            // authorised or a pending one in scope. For example, a pending novelty of another
            // batch is left out, while a stamped one of that batch is shown.
            return visibility_.shows(nvn.empleado, nvn.concepto) && scope_.lists(nvn);
        };
        const auto conceptName = [this](const Nvn& nvn) { return describe<Cpt>(nvn.concepto); };
        auto& rows = browse<Nvn>("?Browse:2", ctx.db);
        rows.widget()->setToolTip("Browsing Records");
        rows.where(ofEmployee)
            .keep(listed)
            .orderBy("ANO, MES, PERIODO")
            .group("Periodo")
            .column("Año", &Nvn::ano)
            .column("Mes", &Nvn::mes)
            .column("Periodo", &Nvn::periodo)
            .group()
            .column("Envío", &Nvn::envio)
            .column("Concepto", &Nvn::concepto)
            .column("Descripción", conceptName, "@s15")
            .look(redWhenStamped)
            .column("Fecha del Periodo de Liquidación", &Nvn::f_p_liq)
            .column("Horas", &Nvn::horas, "@n-9.2")
            .column("Valor", &Nvn::valor, "@n-15.2")
            .column("Remision", &Nvn::remision, "@s20")
            .column("Centro de Costo", &Nvn::ccosto)
            .column("Oficio", &Nvn::oficio, "@s12")
            .column("Departamento", &Nvn::dpto)
            .column("Empleado", &Nvn::empleado)
            .column("Número del Préstamo", &Nvn::n_prestamo)
            .column("Cuota del Préstamo", &Nvn::cuota_p)
            .column("Fecha de Grabación", &Nvn::f_novedad);
        return rows;
    }

    // The list may have been on screen for a while, so the form gets the row as it is now.
    Response openForm(Request opened, Nvn& row) {
        const auto stored = db::reread(ctx.db, row);
        if (!stored) {
            ctx.desktop.message("Otro usuario borró esta novedad.", "Revise", Icon::Exclamation);
            return Response::Cancelled;
        }
        // The form also keeps this copy as the state that was read. An older copy would make the
        // later write, which requires an unchanged row, fail against someone else's earlier
        // change.
        row = *stored;
        return frmNvnAutoriza(ctx, opened, row, review_.period);
    }

    // Held by reference, so the caller's `Review` has to live until `run` returns.
    const Review& review_;
    Visibility visibility_;
    PendingScope scope_;
};

}  // namespace

Response brwNvnAutoriza(Context& ctx, Request request, const Review& review) {
    return NoveltyBrowse{ctx, request, review}.run();
}

}  // namespace qarv::authorization
