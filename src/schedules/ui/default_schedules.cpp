/*
 * Shows the default schedules, Pth rows, in a list and edits one of them in a form, both built on
 * the shared schedule templates. The list hands frmPth to the shared layout, so its update buttons
 * open DefaultScheduleForm on the row concerned. The two functions at the end build their window,
 * run it and return its response.
 */
#include "schedules/ui/default_schedules.h"

#include "schedules/ui/schedule_windows.h"

namespace qarv::schedules {
namespace {

class DefaultScheduleForm : public ScheduleForm<Pth> {
public:
    DefaultScheduleForm(Context& context, Request request, Pth& target)
        : ScheduleForm(context,
                       {"Qarv:FrmPTH",
                        "Registro de Horarios por Empleado",
                        {"?CallLookup", "?PTH:EMPLEADO", "?PTH:HORARIO", "?CallLookup:2", "?OK", "?Cancel"}},
                       request, target) {}

private:
    // With no rows of its own to add, the form consists of the employee and the schedule.
    Item layout() override { return layoutWith(); }
};

class DefaultScheduleBrowse : public ScheduleBrowse<Pth> {
public:
    DefaultScheduleBrowse(Context& context, Request request, std::optional<Pth>& chosen)
        : ScheduleBrowse(context, "Qarv:BrwPTH", {"?PTH:EMPLEADO"}, request, chosen) {}

private:
    Item layout() override {
        auto& rows = browse<Pth>("?Browse:1", ctx.db);
        addEmployeeColumns(rows);
        addScheduleColumns(rows);
        return layoutWith(locator("?PTH:EMPLEADO", "Empleado:", rows, 20), rows, frmPth);
    }

    // The user starts in the list, not in the locator above it.
    void arrange() override { focus("?Browse:1"); }
};

}  // namespace

Response brwPth(Context& ctx, Request request, std::optional<Pth>& chosen) {
    return DefaultScheduleBrowse{ctx, request, chosen}.run();
}

Response frmPth(Context& ctx, Request request, Pth& row) {
    return DefaultScheduleForm{ctx, request, row}.run();
}

}  // namespace qarv::schedules
