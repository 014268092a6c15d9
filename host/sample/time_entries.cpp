// The time entries with their concepts, and some schedules by date.

#include "sample/company.h"

namespace qarv::sample {
namespace {

const char* groupOf(const QString& concepto) {
    if (concepto == u"001") return "Ordinario";
    return concepto.startsWith("03") ? "Extras" : "Recargo";
}

}  // namespace

// One for each schedule, with the same concepts, and one still without any to paste into.
void addTimeEntries(Company& company) {
    constexpr int16_t tolerance = 10;
    for (const Hor& hor : company.schedules)
        company.tx.add(Phor{QString{hor.horario}, QString{hor.descripcion}, hor.h_ini, hor.h_fin,
                            hor.h_ini_time, hor.h_fin_time, tolerance});
    const Instant from{Date::of(1900, 1, 1), Time::of(8, 0)};
    const Instant to{from.date, Time::of(12, 0)};
    company.tx.add(Phor{"SA", "Sábado 08:00 a 12:00", from.time, to.time, from, to, tolerance});

    for (const Hcp& hcp : db::Select<Hcp>{company.tx.db()}.orderBy("CNSHCP").all())
        company.tx.add(Phcp{.entrada = QString{hcp.horario},
                            .clase_dia = hcp.clase_dia,
                            .concepto = hcp.concepto,
                            .horas = hcp.horas,
                            .hor_vlr = hcp.horas > 0 ? "H" : "R",
                            .h_ini = hcp.h_ini,
                            .h_fin = hcp.h_fin,
                            .grupocptos = groupOf(hcp.concepto),
                            .nonegociable = "0"});
}

// Only the first employees have them; a generation of schedules gives the rest theirs.
void addSchedulesByDate(Company& company) {
    constexpr size_t employees = 60;
    for (const Emp& emp : std::span{company.employees}.first(std::min(employees, company.employees.size())))
        for (Date date = company.shiftDates.from; date <= company.shiftDates.to; ++date)
            company.tx.add(Pthf{.empleado = emp.empleado, .horario = emp.horario, .fch_prg = startOf(date)});
}

}  // namespace qarv::sample
