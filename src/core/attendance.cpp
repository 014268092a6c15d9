/*
 * Tells whether an employee has another shift record at an instant, is absent on a date or range,
 * and how many hours are programmed. Absences are first read as date ranges, whatever their kind,
 * and then tested in memory through covers. chgName stands apart: it changes where the connection
 * reads employees from.
 */
#include "core/attendance.h"

#include "core/errors.h"
#include "core/hours.h"

namespace qarv::core {
namespace {

using Absences = std::vector<DateRange>;

// The last day is worked out from the permit's hours and the daily hours of the employee's payroll
// type. The joins are inner, so a permit without either of those rows is left out.
Absences permits(Context& ctx, const QString& employee) {
    Absences absences;
    auto rows = ctx.db.query(
        {"SELECT APE.F_INI, APE.HORAS, TNM.HRS_DIA FROM APE JOIN EMP ON EMP.EMPLEADO = APE.EMPLEADO "
         "JOIN TNM ON TNM.TIPO_NOM = EMP.TIPO_NOM WHERE APE.EMPLEADO = ? AND APE.F_INI IS NOT NULL",
         employee});
    while (rows.next())
        absences.push_back({rows.date(0), lastDayOfPermit(rows.date(0), rows.real(1), rows.real(2))});
    return absences;
}

Absences leaves(Context& ctx, const QString& employee, Date Ine::*first, Date Ine::*last) {
    Absences absences;
    db::Select<Ine>{ctx.db}.where("EMPLEADO = ?", employee).each([&](const Ine& ine) {
        absences.push_back({ine.*first, ine.*last});
    });
    return absences;
}

// Each runs up to and including its day of return.
Absences vacations(Context& ctx, const QString& employee, Date Vac::*first, Date Vac::*back) {
    Absences absences;
    // A NULL state fails this comparison too, so such a vacation does not count.
    db::Select<Vac>{ctx.db}.where("EMPLEADO = ? AND ESTADO <> ''", employee).each([&](const Vac& vac) {
        absences.push_back({vac.*first, vac.*back});
    });
    return absences;
}

// An absence without a start date covers nothing.
bool covers(DateRange absence, Date date) {
    return absence.from && absence.contains(date);
}

bool absentOn(Context& ctx, const QString& employee, const QString& kind, Date date) {
    const auto away = [&](DateRange absence) { return covers(absence, date); };
    // On the day of return the employee counts as present: with a return on the 10th, the 9th is
    // an absence and the 10th is not. absentDuring does count that day.
    const auto notYetBack = [&](DateRange absence) { return covers(absence, date) && date != absence.to; };
    if (kind == u"APE") return std::ranges::any_of(permits(ctx, employee), away);
    if (kind == u"INE") return std::ranges::any_of(leaves(ctx, employee, &Ine::f_ini, &Ine::f_fin), away);
    if (kind == u"INER") return std::ranges::any_of(leaves(ctx, employee, &Ine::finir, &Ine::ffinr), away);
    if (kind == u"VAC")
        return std::ranges::any_of(vacations(ctx, employee, &Vac::f_sal_r, &Vac::f_reg_r), notYetBack);
    if (kind == u"VACR")
        return std::ranges::any_of(vacations(ctx, employee, &Vac::fsalr, &Vac::fregr), notYetBack);
    return false;
}

bool absentDuring(Context& ctx, const QString& employee, const QString& kind, DateRange range) {
    // The last two tests catch an absence lying wholly inside the range: for the 5th to the 10th
    // and an absence from the 7th to the 8th, neither end of the range is covered, but the 7th
    // falls within it.
    const auto overlaps = [&](DateRange absence) {
        return covers(absence, range.from) || covers(absence, range.to) || covers(range, absence.from) ||
               covers(range, absence.to);
    };
    if (kind == u"APE") return std::ranges::any_of(permits(ctx, employee), overlaps);
    if (kind == u"INE") return std::ranges::any_of(leaves(ctx, employee, &Ine::f_ini, &Ine::f_fin), overlaps);
    if (kind == u"VAC")
        return std::ranges::any_of(vacations(ctx, employee, &Vac::f_sal_r, &Vac::f_reg_r), overlaps);
    return false;
}

int64_t wholeMinutes(Instant instant) {
    return instant.ticks() / ticksPerMinute;
}

}  // namespace

bool crucePtud(Context& ctx, const QString& employee, Instant instant, int32_t ownRecord) {
    // Dropping the seconds and leaving a minute on each side lets shifts touch without clashing.
    // For 14:00:30 the minute is 14:00, and a record that ends at 14:00 fails the test against
    // 14:01. ownRecord keeps a record from clashing with itself.
    const Instant minute = Instant::fromTicks(wholeMinutes(instant) * ticksPerMinute);
    const auto others = db::Select<Ptud>{ctx.db}.where(
        "EMPLEADO = ? AND HORA_ENTRADA <= ? AND HORA_SALIDA >= ? AND CNSPTUD <> ?", employee,
        minute - ticksPerMinute, minute + ticksPerMinute, ownRecord);
    return rewordingErrors([&] { return others.any(); },
                           [](const db::Error& error) {
                               return Stop{error.driverMessage + " " + error.statement, error.statement};
                           });
}

bool validarAusencia(Context& ctx, const QString& employee, const QString& kind, Date from,
                     std::optional<Date> to) {
    if (to) return absentDuring(ctx, employee, clip(kind), {from, *to});
    return rewordingErrors([&] { return absentOn(ctx, employee, codeKey(kind), from); }, driverMessageStop);
}

double calcHrsPrg(Context& ctx, const QString& employee, DateRange range) {
    // PTUR's programmed date selects a shift, not its clock times, so one that runs past midnight
    // counts whole.
    const auto shifts =
        db::Select<Ptud>{ctx.db}
            .only("HORA_ENTRADA, HORA_SALIDA")
            .join("JOIN PTUR ON PTUR.CNSPTUR = PTUD.CNSPTUR")
            .where("PTUR.EMPLEADO = ? AND PTUR.FCH_PRG BETWEEN ? AND ?", employee, startOf(range.from),
                   startOf(range.to))
            .where("PTUD.TIPO_PGR <> 2 AND HORA_ENTRADA IS NOT NULL AND HORA_SALIDA IS NOT NULL");
    // Both ends are cut to the minute before subtracting: 08:00:40 to 12:30:10 adds 270 minutes,
    // or 4.5 hours.
    int64_t minutes = 0;
    for (const Ptud& ptud : rewordingErrors([&] { return shifts.all(); }, driverMessageStop))
        minutes += wholeMinutes(ptud.hora_salida) - wholeMinutes(ptud.hora_entrada);
    return static_cast<double>(minutes) / 60;
}

void chgName(Context& ctx) {
    const Text<5> unified = ctx.dvlq.leerVsv({"qarv:unificaemp", "unificar empleados companias", "N"});
    const Text<20> view =
        ctx.dvlq.leerVsv({"qarv:NameEMP", "Nombre de la Vista de empleados para companias", "EMP_POR_CIA"});
    if (!sameCode(unified, "S") || isBlank(view)) return;
    // A view that cannot be used brings a message, and the caller carries on.
    if (!ctx.db.readThrough(db::tableOf<Emp>(), clip(view)))
        ctx.desktop.message("La variable qarv:NameEMP no contiene un nombre de vista válido: " + view,
                            "Revise", Icon::Exclamation);
}

}  // namespace qarv::core
