// Approved shift records, with the real clock marks behind them, for the period that is ready to be
// liquidated: day and night shifts, overtime, Sundays and holidays, some of them compensated.

#include "sample/company.h"

namespace qarv::sample {
namespace {

// The liquidation is shown on these; a larger company is for measuring, and has its own data.
constexpr size_t employeesWithShifts = 500;

struct Worked {
    Instant entrada, salida;
    bool compensated = false;
    // 1 is approved; 0 is not yet, and the liquidation leaves it out.
    int tipoPgr = 1;
};

// Every seventh employee is on call: works every day off, and is given a Sunday back in rest.
bool onCall(int number) {
    return number % 7 == 1;
}

std::optional<Worked> workedOn(const Company& company, const Hor& hor, int number, Date date) {
    const int chance = scatter(number, date.number(), 20);
    const bool dayOff = date.weekday() == 0 || company.isHoliday(date);
    if (dayOff ? chance > 2 && !onCall(number) : chance == 0) return std::nullopt;
    // A few minutes early or late, and now and then two hours of overtime.
    const Instant entrada =
        Instant{date, hor.h_ini} + int64_t{scatter(number, date.number() + 7, 11) - 5} * ticksPerMinute;
    const int hours = 8 + (chance == 5 || chance == 9 ? 2 : 0);
    Worked worked{entrada, Instant{date, hor.h_ini} + int64_t{hours} * ticksPerHour};
    worked.compensated = dayOff && (chance == 1 || (onCall(number) && date.weekday() == 0));
    if (chance == 13) worked.tipoPgr = 0;
    return worked;
}

Ptud shiftRecord(const Emp& emp, Date date, const Worked& worked) {
    Ptud ptud{emp.org()};
    ptud.fch_prg = startOf(date);
    ptud.empleado = emp.empleado;
    ptud.tipo_nom = emp.tipo_nom;
    ptud.clase_nom = emp.clase_nom;
    ptud.cdgcia = emp.cdgcia;
    ptud.tipo_pgr = worked.tipoPgr;
    ptud.estado = 1;
    ptud.origen = "RELOJ";
    ptud.compensado = worked.compensated ? 1 : 0;
    if (worked.compensated) ptud.clase_diacomp = "O";
    ptud.hora_entrada = ptud.hora_entrada_aj = ptud.hora_entrada_lq = worked.entrada;
    ptud.hora_salida = ptud.hora_salida_aj = ptud.hora_salida_lq = worked.salida;
    return ptud;
}

void addMarks(db::Transaction& tx, const Emp& emp, const Worked& worked, int32_t cnsptud) {
    tx.add(Ptrl{.empleado = emp.empleado, .cnsptud = cnsptud, .tipo_mov = "E", .fecha = worked.entrada});
    tx.add(Ptrl{.empleado = emp.empleado, .cnsptud = cnsptud, .tipo_mov = "S", .fecha = worked.salida});
}

}  // namespace

void addShiftRecords(Company& company) {
    for (int number = 1; const Emp& emp : std::span{company.employees}.first(
                             std::min(employeesWithShifts, company.employees.size()))) {
        const Hor& hor = company.scheduleOf(emp);
        for (Date date = company.shiftDates.from; isBlank(emp.estado) && date <= company.shiftDates.to;
             ++date) {
            const auto worked = workedOn(company, hor, number, date);
            if (!worked) continue;
            Ptur ptur{.fch_prg = startOf(date), .empleado = emp.empleado, .origen = "RELOJ"};
            company.tx.insert(ptur);
            Ptud ptud = shiftRecord(emp, date, *worked);
            ptud.cnsptur = ptur.cnsptur;
            // Every seventh day of an employee is taken from the real marks rather than the record.
            if (scatter(number, date.number(), 7) == 0) {
                ptud.tipo_autoriza = "R";
                company.tx.insert(ptud);
                addMarks(company.tx, emp, *worked, ptud.cnsptud);
            } else {
                company.tx.add(ptud);
                addMarks(company.tx, emp, *worked, 0);
            }
        }
        ++number;
    }
}

}  // namespace qarv::sample
