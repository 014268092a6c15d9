// The stand-in of the library that generates shifts: the programmed shift records of the next period.
#include "core/calendar.h"
#include "platform/values/picture.h"
#include "suite/stand_ins.h"

namespace qarv::suite {
namespace {

// The payroll and period that a parameter names, in either of its two layouts.
PeriodKey periodNamed(const QString& parameter) {
    const int code = parameter.size() > 32 ? 4 : 2;
    const QString padded = parameter.leftJustified(2 * code + 8);
    return {padded.mid(0, code), padded.mid(code, code), padded.mid(2 * code, 4), padded.mid(2 * code + 4, 2),
            padded.mid(2 * code + 6, 2)};
}

// The schedules of each employee by day, from the schedules by date of the range.
CodeMap<std::map<Date, std::vector<QString>>> schedulesByDate(db::Connection& db, const PeriodKey& payroll,
                                                              DateRange range) {
    CodeMap<std::map<Date, std::vector<QString>>> found;
    db::Select<Pthf>{db}
        .join("JOIN EMP ON EMP.EMPLEADO = PTHF.EMPLEADO")
        .where("EMP.TIPO_NOM = ? AND EMP.CLASE_NOM = ?", payroll.tipo_nom, payroll.clase_nom)
        .where("PTHF.FCH_PRG >= ? AND PTHF.FCH_PRG < ?", startOf(range.from), startOf(range.to + 1))
        .orderBy("PTHF.EMPLEADO, PTHF.FCH_PRG, PTHF.CNSPTHF")
        .each([&](const Pthf& row) { found[row.empleado][row.fch_prg.date].push_back(row.horario); });
    return found;
}

// The days on which each employee already has a shift record.
CodeMap<std::set<Date>> daysWithShifts(db::Connection& db, const PeriodKey& payroll, DateRange range) {
    CodeMap<std::set<Date>> found;
    db::Select<Ptud>{db}
        .only("EMPLEADO, FCH_PRG")
        .join("JOIN EMP ON EMP.EMPLEADO = PTUD.EMPLEADO")
        .where("EMP.TIPO_NOM = ? AND EMP.CLASE_NOM = ?", payroll.tipo_nom, payroll.clase_nom)
        .where("PTUD.FCH_PRG >= ? AND PTUD.FCH_PRG < ?", startOf(range.from), startOf(range.to + 1))
        .each([&](const Ptud& row) { found[row.empleado].insert(row.fch_prg.date); });
    return found;
}

// A programmed shift record of a schedule's times on a day; one that ends before it begins ends the next day.
Ptud programmed(const Emp& emp, const Hor& hor, Date day) {
    Ptud row;
    row.org() = emp.org();
    row.empleado = emp.empleado;
    row.tipo_nom = emp.tipo_nom;
    row.clase_nom = emp.clase_nom;
    row.fch_prg = startOf(day);
    row.tipo_pgr = 1;
    row.horario = row.turno = hor.horario;
    row.origen = "DVTSI";
    row.estado = 1;
    row.hora_entrada = row.hora_entrada_aj = row.hora_entrada_lq = {day, hor.h_ini};
    const Date end = hor.h_fin <= hor.h_ini ? day + 1 : day;
    row.hora_salida = row.hora_salida_aj = row.hora_salida_lq = {end, hor.h_fin};
    return row;
}

class DvtsiStandIn final : public Dvtsi {
public:
    explicit DvtsiStandIn(Context& ctx) : ctx_(ctx) {}

    Response winGenPtudTiempos(const QString& parameter) override {
        // A close opened from the menu passes blanks; it has just put what it closes in the shared selection.
        PeriodKey given = periodNamed(parameter);
        if (isBlank(given.tipo_nom)) given = ctx_.glo.period();
        Response response = Response::Cancelled;
        const auto run = [&] {
            const auto next = core::nextOpenPeriod(ctx_.db, given);
            if (!next || !next->fch_ini_tur || !next->fch_fin_tur) {
                tell({"No hay un periodo siguiente con fechas de turnos para la nomina " +
                          clip(given.tipo_nom) + " " + clip(given.clase_nom),
                      "Rotacion de Turnos", Icon::Exclamation});
                return;
            }
            const QString question = "¿Genera los turnos programados de la nomina " + clip(next->tipo_nom) +
                                     " " + clip(next->clase_nom) + " del " + dotted(next->fch_ini_tur) +
                                     " al " + dotted(next->fch_fin_tur) + "?";
            if (ctx_.desktop.attended() && !ctx_.desktop.ask({question, "Rotacion de Turnos", Icon::Question,
                                                              "&Generar", "Cancelar", true}))
                return;
            generate(*next);
            response = Response::Completed;
        };
        if (ctx_.desktop.attended()) {
            attempt(ctx_.desktop, run);
        } else {
            // Without a user, what it finds goes to the trace log, as the close's own findings do.
            try {
                run();
            } catch (const db::Error& error) {
                ctx_.log.add(" error " + error.summary() + " " + error.statement);
                ctx_.desktop.stop(error.summary() + " " + error.statement);
            } catch (...) {
                reportCurrentFailure(ctx_.desktop);
            }
        }
        return response;
    }

private:
    void tell(const Message& message) {
        if (ctx_.desktop.attended())
            ctx_.desktop.show(message);
        else
            ctx_.log.add(message.text);
    }

    // Each day of the range that has no shift record gets one for each of the employee's schedules by date
    // on it, or else for the employee's own schedule.
    void generate(const Cpr& period) {
        const DateRange range = period.timeDates();
        db::Transaction tx{ctx_.db};
        const CodeMap<Hor> schedules = db::Select<Hor>{ctx_.db}.by(&Hor::horario);
        const auto byDate = schedulesByDate(ctx_.db, period, range);
        const auto taken = daysWithShifts(ctx_.db, period, range);
        db::Select<Emp>{ctx_.db}
            .where("TIPO_NOM = ? AND CLASE_NOM = ?", period.tipo_nom, period.clase_nom)
            .orderBy("EMPLEADO")
            .each([&](const Emp& emp) {
                const auto* dated = findIn(byDate, emp.empleado);
                const auto* busy = findIn(taken, emp.empleado);
                for (Date day = range.from; day <= range.to; ++day) {
                    if (busy && busy->contains(day)) continue;
                    const auto onDay = dated ? dated->find(day) : decltype(dated->find(day)){};
                    const std::vector<QString> own{emp.horario};
                    for (const QString& horario : dated&& onDay != dated->end() ? onDay->second : own)
                        if (const Hor* hor = findIn(schedules, horario)) tx.add(programmed(emp, *hor, day));
                }
            });
        tx.commit();
    }

    Context& ctx_;
};

}  // namespace

std::unique_ptr<Dvtsi> makeDvtsi(Context& ctx) {
    return std::make_unique<DvtsiStandIn>(ctx);
}

}  // namespace qarv::suite
