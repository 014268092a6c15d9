/*
 * Lists the rows of Ptux and opens the schedule by date that belongs to the highlighted one.
 * brwPtux builds a window that lives for one run: layout creates the browse, then arrange applies
 * the filter, and each accepted employee applies it again. The buttons lead to scheduleOfMark,
 * which looks up a Pthf row and hands it to its own form.
 */
#include "marks/ui/mark_browse.h"

#include "schedules/ui/schedule_windows.h"
#include "schedules/ui/schedules_by_date.h"

namespace qarv::marks {
namespace {

// No form edits a mark itself: these act on the schedule of its employee for its day.
Response scheduleOfMark(Context& ctx, Request request, Ptux& mark) {
    if (request == Request::Insert) {
        // An insertion starts from a blank schedule and takes nothing from the highlighted mark.
        Pthf added;
        return schedules::frmPthf(ctx, request, added);
    }
    // One employee may have several schedules for a day; the descending order makes first() return
    // the one with the highest CNSPTHF.
    auto onDay = db::Select<Pthf>{ctx.db}
                     .where("EMPLEADO = ? AND FCH_PRG = ?", mark.empleado, startOf(mark.fch_prg.date))
                     .orderBy("CNSPTHF DESC")
                     .first();
    if (!onDay) {
        ctx.desktop.message("El empleado " + clip(mark.empleado) + " no tiene horario por fecha el " +
                                dotted(mark.fch_prg.date),
                            "Revise", Icon::Question);
        return Response::Cancelled;
    }
    return schedules::frmPthf(ctx, request, *onDay);
}

class MarkBrowse : public schedules::ScheduleBrowse<Ptux> {
public:
    MarkBrowse(Context& context, Request request, std::optional<Ptux>& chosen)
        : ScheduleBrowse(context, "Qarv:BrwPTUX", {"?LOC:EMPLEADO"}, request, chosen) {}

private:
    Item layout() override {
        // The condition is a function that reads filter_ when called, because the filter changes
        // with the employee while the browse stays the same.
        rows_ = &browse<Ptux>("?Browse:1", ctx.db).where([this] { return filter_; }).orderBy("CNSPTUX");
        const auto name = [this](const Ptux& row) { return employeeName(row.empleado); };
        rows_->group("Empleado")
            .column("EMPLEADO", &Ptux::empleado, "@s20")
            .column("Nombre", name, "@s40")
            .group();
        rows_->column(
            "Fecha de Programacion", [](const Ptux& row) { return Value{row.fch_prg.date}; }, "@d6.");
        addScheduleColumns(*rows_);
        const Item selection =
            entry("?LOC:EMPLEADO", "Empleado:", empleado_).width(20).onAccept([this] { aplicaFiltro(); });
        return layoutWith(selection, *rows_, scheduleOfMark);
    }

    void arrange() override { aplicaFiltro(); }

    // A blank employee lists every mark.
    void aplicaFiltro() {
        // Needs rows_, which layout sets, so it must not run before layout.
        filter_ = isBlank(empleado_) ? db::Sql{} : db::Sql{"EMPLEADO = ?", empleado_};
        rows_->reset();
    }

    ui::Browse<Ptux>* rows_ = nullptr;
    Text<20> empleado_;
    db::Sql filter_;
};

}  // namespace

Response brwPtux(Context& ctx, Request request, std::optional<Ptux>& chosen) {
    return MarkBrowse{ctx, request, chosen}.run();
}

}  // namespace qarv::marks
