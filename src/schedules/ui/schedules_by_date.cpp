/*
 * Lists the schedules by date of one employee and edits one of them in a form, using the shared
 * schedule templates for Pthf. The selection row above the list feeds aplicaFiltro, which rebuilds
 * the SQL condition and resets the list. The date limits live in the shared Glo, while the
 * employee and the condition belong to the window.
 */
#include "schedules/ui/schedules_by_date.h"

#include "schedules/ui/schedule_windows.h"

namespace qarv::schedules {
namespace {

class DatedScheduleForm : public ScheduleForm<Pthf> {
public:
    DatedScheduleForm(Context& context, Request request, Pthf& target)
        : ScheduleForm(context,
                       {"Qarv:FrmPTHF",
                        "Registro de Horarios por Fecha",
                        {"?CallLookup", "?PTHF:EMPLEADO", "?PTHF:HORARIO", "?CallLookup:2", "?Button5", "?OK",
                         "?Cancel"}},
                       request, target) {}

private:
    Item layout() override {
        // Adds the date under the two shared rows. The entry and its calendar are bound to the
        // date part of fch_prg and leave its time part alone.
        return layoutWith({entry("?PTHF:FCH_PRG_DATE", "Fecha Programación :", row.fch_prg.date)
                               .required()
                               .lookup("?Button5", calendar(row.fch_prg.date), "C")});
    }
};

class DatedScheduleBrowse : public ScheduleBrowse<Pthf> {
public:
    DatedScheduleBrowse(Context& context, Request request, std::optional<Pthf>& chosen)
        : ScheduleBrowse(context, "Qarv:BrwPTHF",
                         {"?LOC:EMPLEADO", "?CallLookup", "?GLO:F_I:2", "?Button6", "?GLO:F_F", "?Button7"},
                         request, chosen) {}

private:
    Item layout() override {
        // Both limits are shared, so values left by another window would otherwise narrow this
        // list from the start.
        ctx.glo.f_i = ctx.glo.f_f = {};
        // The condition is given as a function and not as a value, so that a reset can pick up
        // what filter_ holds by then.
        rows_ =
            &browse<Pthf>("?Browse:1", ctx.db).where([this] { return filter_; }).orderBy("EMPLEADO, FCH_PRG");
        addEmployeeColumns(*rows_);
        rows_->column("Fecha de Programacion", &Pthf::fch_prg);
        addScheduleColumns(*rows_);

        // A date that is typed waits for the next of these; only its calendar narrows the list at once.
        const auto apply = [this] { aplicaFiltro(); };
        const Row selection{
            entry("?LOC:EMPLEADO", "Empleado:", empleado_)
                .lookup("?CallLookup", employees(empleado_))
                .onAccept(apply)
                .onLookup(apply),
            entry("?GLO:F_I:2", "Fecha Inicial:", ctx.glo.f_i)
                .lookup("?Button6", calendar(ctx.glo.f_i), "C")
                .onLookup(apply),
            entry("?GLO:F_F", "Fecha Final :", ctx.glo.f_f)
                .lookup("?Button7", calendar(ctx.glo.f_f), "C")
                .onLookup(apply),
        };
        return layoutWith(selection, *rows_, frmPthf);
    }

    // Gives filter_ its first condition. The employee is still blank at this point, so the list
    // looks for a blank code until one is entered.
    void arrange() override { aplicaFiltro(); }

    void aplicaFiltro() {
        filter_ = db::Sql{"EMPLEADO = ? AND FCH_PRG IS NOT NULL", empleado_};
        // An unset limit adds no condition, which leaves the range open on that side.
        if (ctx.glo.f_i) filter_ += db::Sql{" AND FCH_PRG >= ?", startOf(ctx.glo.f_i)};
        // The upper limit is the start of the following day, excluded: with a final date of 10
        // March, a row at 15:00 that day is below 11 March 00:00 and is kept. Comparing with the
        // start of 10 March would lose it.
        if (ctx.glo.f_f) filter_ += db::Sql{" AND FCH_PRG < ?", startOf(ctx.glo.f_f + 1)};
        rows_->reset();
    }

    ui::Browse<Pthf>* rows_ = nullptr;
    Text<20> empleado_;
    db::Sql filter_;
};

}  // namespace

Response brwPthf(Context& ctx, Request request, std::optional<Pthf>& chosen) {
    return DatedScheduleBrowse{ctx, request, chosen}.run();
}

Response frmPthf(Context& ctx, Request request, Pthf& row) {
    return DatedScheduleForm{ctx, request, row}.run();
}

}  // namespace qarv::schedules
