/*
 * Picks the schedule for a shift record from the payroll's variables, or else the employee's own.
 * The constructor loads the schedules once, sorts them by start and, when the entry hour is to
 * decide, prepares a list of candidates with their hours. Each later choice then only walks that
 * list or looks up the one configured code, without a query. The candidates point into the sorted
 * vector, which must not change after construction.
 */
#include "shiftgen/schedule_chooser.h"

#include "core/errors.h"

namespace qarv::shiftgen {
namespace {

// 07:30 becomes 7.30, not 7.5. Such numbers keep the order of the clock and can be compared, but
// their differences are not durations.
double asDecimal(Time time) {
    return (time.hour() * 100 + time.minute()) / 100.0;
}

}  // namespace

BasicVariables::BasicVariables(Context& ctx)
    : ctx_(ctx),
      cptoBas_(rewordingErrors([&] { return db::Select<Vsy>{ctx.db}.first(); }, core::errorStop)
                   .value_or(Vsy{})
                   .cpto_bas) {}

// The members are set in their order of declaration: the byEntryHour_ test reads horarioLiq_,
// which must therefore stay declared before it.
ScheduleChooser::ScheduleChooser(Context& ctx, const BasicVariables& variables, ByEntryHour byEntryHour,
                                 const Tracer& tracer)
    : tracer_(tracer),
      schedules_(rewordingErrors([&] { return db::Select<Hor>{ctx.db}.orderBy("HORARIO").all(); },
                                 core::namedStop(" hor "))),
      horarioLiq_(variables("HCP:HorarioLiq")),
      byEntryHour_(byEntryHour == ByEntryHour::Offered && sameCode(horarioLiq_, "HOR")) {
    // Sorted here because the engines disagree on where a missing time goes.
    std::ranges::stable_sort(schedules_, {}, &Hor::h_ini_time);
    // Places are positions after the sort, so this cannot come before it. Of two rows with the
    // same code, the one that starts earlier is found.
    for (size_t place = 0; place < schedules_.size(); ++place)
        places_.try_emplace(schedules_[place].horario, place);
    if (byEntryHour_) listCandidates(ctx, variables);
}

void ScheduleChooser::listCandidates(Context& ctx, const BasicVariables& variables) {
    const QString group = variables("HCP:DatoHorarioLiq");
    ctx.glo.qtx.clear();
    if (!group.isEmpty()) {
        const QString selected = ctx.dvlq.oBuscAgr("(" + group + ")");
        opening_ += " EN buscar_horario_hor LOC:FUNCION " + selected + " HCP:DatoHorarioLiq " + group +
                    " Records(Glo:qtx) " + QString::number(ctx.glo.qtx.size());
        // A group that selects no schedules leaves no candidates, so every search fails and the
        // employee's own schedule is used. A blank group is different: it admits all schedules.
        if (ctx.glo.qtx.isEmpty()) return;
    }
    CodeSet listed;
    QStringList quoted;
    for (const QString& code : std::exchange(ctx.glo.qtx, {}))
        if (!isBlank(code) && listed.insert(code).second) quoted += db::fnSqlFmt(clip(code));
    opening_ += " inicia buscar_horario_hor SELECT * FROM HOR" +
                (quoted.isEmpty() ? QString{} : " WHERE  HOR.HORARIO IN(" + quoted.join(u',') + ")") +
                "  ORDER BY HOR.H_INI_TIME";

    // Limits for schedules that have no hour of their own at that end.
    const double start = toNumber(variables("HCP:Hor_ini"));
    const double end = toNumber(variables("HCP:Hor_Fin"));
    for (const Hor& hor : schedules_)
        if (listed.empty() || listed.contains(hor.horario))
            candidates_.push_back(
                {&hor, hor.h_ini ? asDecimal(hor.h_ini) : start, hor.h_fin ? asDecimal(hor.h_fin) : end});
}

const Hor* ScheduleChooser::find(const QString& code) const {
    const size_t* place = findIn(places_, code);
    return place ? &schedules_[*place] : nullptr;
}

// Without the search by hour, the configured code counts only if a schedule has it.
QString ScheduleChooser::choose(const Emp& emp, Time entry) const {
    const QString chosen = byEntryHour_        ? buscarHorarioHor(emp, entry)
                           : find(horarioLiq_) ? horarioLiq_
                                               : QString{};
    return chosen.isEmpty() ? QString{emp.horario} : chosen;
}

QString ScheduleChooser::buscarHorarioHor(const Emp& emp, Time entry) const {
    for (const QString& line : opening_) tracer_.debug(line);
    const double hora = asDecimal(entry);
    QString found;
    for (const auto& [hor, start, end] : candidates_) {
        tracer_.debug("    PARA LA FECHAr Hora$ ", hora, " HCP:Hor_ini ", start, " HCP:Hor_Fin ", end,
                      " HOR:HORARIO ", hor->horario, " HOR:H_INI ", hor->h_ini, " HOR:H_FIN ", hor->h_fin);
        // Both ends belong to the schedule: with 7.30 to 8.30, an entry at 7.30 or 8.30 matches.
        // The first match wins, which is the earliest start by H_INI_TIME.
        if (hora < start || end < hora) continue;
        found = hor->horario;
        break;
    }
    tracer_.debug(" fin buscar_horario_hor PTUD:HORA_ENTRADA_LQ_TIME ", hora, " EMPLEADO ", emp.empleado,
                  " loc:horario ", found);
    tracer_.debug("");
    return found;
}

}  // namespace qarv::shiftgen
