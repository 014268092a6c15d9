#include "schedules/ui/default_schedules.h"

#include "core/ui/form.h"

namespace qarv::schedules {
namespace {

class DefaultScheduleForm : public core::Form<Pth> {
public:
    DefaultScheduleForm(Context& context, Request request, Pth& target)
        : Form(context,
               {"Qarv:FrmPTH",
                "Registro de Horarios por Empleado",
                {"?CallLookup", "?PTH:EMPLEADO", "?PTH:HORARIO", "?CallLookup:2", "?OK", "?Cancel"}},
               request, target) {}

private:
    Item layout() override {
        keepHistory(Qt::CTRL | Qt::Key_H);
        showAction("Adicionando Horario por Empleado", "Cambiando Horario por Empleado");
        const Column general{
            Row{entry("?PTH:EMPLEADO", "Empleado:", row.empleado)
                    .required()
                    .lookup("?CallLookup", employees(row.empleado)),
                display(
                    "?GLO:NOMBRE", {}, [this] { return employeeName(row.empleado); }, "@s40")},
            Row{entry("?PTH:HORARIO", "Horario:", row.horario)
                    .width(2)
                    .tip("Horario")
                    .lookup("?CallLookup:2", schedules(row.horario)),
                display(
                    "?HOR:DESCRIPCION", {}, [this] { return describe<Hor>(row.horario); }, "@s30")},
        };
        return Column{
            tabs("?CurrentTab", {{"General", general}}),
            Buttons{ok("?OK", "&Aceptar").tip("Accept data and close the window"),
                    cancel("?Cancel", "&Cancelar").tip("Cancel operation")},
        };
    }
};

class DefaultScheduleBrowse : public core::Procedure {
public:
    DefaultScheduleBrowse(Context& context, Request request, std::optional<Pth>& chosen)
        : Procedure(context,
                    {"Qarv:BrwPTH",
                     "Horarios para tiempos",
                     {"?Select:2", "?Insert:4", "?Change:4", "?Delete:4", "?PTH:EMPLEADO", "?Close"}},
                    request),
          chosen_(chosen) {}

private:
    Item layout() override {
        setStatus("Browsing the PTH file");
        auto& rows = browse<Pth>("?Browse:1", ctx.db);
        rows.group("Empleado")
            .column("Codigo", &Pth::empleado)
            .column(
                "Nombre", [this](const Pth& pth) { return employeeName(pth.empleado); }, "@s40")
            .group("Horario")
            .column("Codigo", &Pth::horario, "@s2")
            .column(
                "Descripción", [this](const Pth& pth) { return describe<Hor>(pth.horario); }, "@s30");
        const core::UpdateButtons updates{{"?Insert:4", "Insertando Horario por Empleado"},
                                          {"?Change:4", "Cambiando Horario por Empleado"},
                                          {"?Delete:4", "Borrando Horario por Empleado"}};
        const Column page{
            locator("?PTH:EMPLEADO", "Empleado:", rows, 20),
            rows,
            Row{selectButton(rows, "?Select:2", "&Seleccionar", chosen_).tip("Select the Record"),
                updateButtons(rows, updates,
                              [this](Request opened, Pth& row) { return frmPth(ctx, opened, row); })},
        };
        return Column{tabs("?CurrentTab", {{"Por Empleado", page}}),
                      Buttons{cancel("?Close", "&Salir").tip("Close Window")}};
    }

    void arrange() override { focus("?Browse:1"); }

    std::optional<Pth>& chosen_;
};

}  // namespace

Response brwPth(Context& ctx, Request request, std::optional<Pth>& chosen) {
    return DefaultScheduleBrowse{ctx, request, chosen}.run();
}

Response frmPth(Context& ctx, Request request, Pth& row) {
    return DefaultScheduleForm{ctx, request, row}.run();
}

}  // namespace qarv::schedules
