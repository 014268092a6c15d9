#include "shiftgen/pairing_pass.h"

#include "shiftgen/counted_pass.h"
#include "shiftgen/slot_trace.h"
#include "shiftgen/writer.h"

namespace qarv::shiftgen {
namespace {

// Its progress is shown with the debug switch off too; only its lines need it on.
void traceDates(Context& ctx, const MarkQueue& marks, const PairingRules& rules, const QString& clasificado,
                const Tracer& tracer) {
    const auto [from, to] = rules.range;
    tracer.debug("");
    tracer.debug("Incio de verificacion de Registros Grabados VS Fechas de tiempos del Calendario  Desde ",
                 from, " hasta ", to, " GLO:BscEntSal ", clip(rules.bscEntSal), " LOC:clasificado ",
                 clasificado);
    CountedPass pass{ctx, "POR QPTUD", marks.size()};
    for (const auto& [code, own] : marks.byEmployee())
        for (const Mark& mark : own) {
            pass.step();
            if (rules.takes(mark)) continue;
            tracer.debug("ERROR Esta Fecha en plano ", mark.at.date, " Para el empleado ", code,
                         " No concuerda con la fechas de tiempos del Calendario ", from, " AL ", to);
        }
}

// Whether each employee's first shift record of a day has a schedule that ends after midnight.
CodeMap<bool> nightShiftsOn(Context& ctx, Date day, const ScheduleChooser& schedules) {
    CodeMap<bool> nights;
    db::Select<Ptud>{ctx.db}
        .only("EMPLEADO, HORARIO")
        .where("FCH_PRG = ?", startOf(day))
        .orderBy("CNSPTUD")
        .each([&](const Ptud& ptud) {
            const Hor* hor = schedules.find(ptud.horario);
            nights.try_emplace(ptud.empleado, hor && hhmm(hor->h_fin_time.time) < hhmm(hor->h_ini_time.time));
        });
    return nights;
}

size_t markedDays(const Marks& marks, const PairingRules& rules) {
    std::set<Date> days;
    for (const Mark& mark : marks)
        if (rules.takes(mark)) days.insert(mark.at.date);
    return days.size();
}

EmployeePairs pairsOf(const Marks& marks, const Worker& worker, const PairingRules& rules,
                      const Tracer& tracer) {
    switch (rules.mode()) {
        case PairingMode::Alternating:
            return {worker.code, nullptr, asumaEntradaSalidas(marks, worker, rules, tracer)};
        case PairingMode::OneLine: return {worker.code, nullptr, creaQptud(marks, worker, tracer)};
        case PairingMode::DayByDay:
            return {worker.code, nullptr, parejasPorDia(marks, worker, rules, tracer)};
        case PairingMode::ByCode:
        case PairingMode::Compared: break;
    }
    SlotTrace trace{tracer, rules.bscEntSal};
    return entradaSalidasVector(marks, worker, rules, trace);
}

void assumeExits(Context& ctx, std::vector<EmployeePairs>& paired, const std::vector<Worker>& workers,
                 Tracer& tracer) {
    CountedPass pass{ctx, "ASUMIENDO", std::ssize(paired)};
    int ordinal = 1;
    for (size_t i = 0; i < paired.size(); ++i) {
        pass.step();
        tracer.turnTo(workers[i].code);
        tracer.debug(" --- Inicia ASUME  8 horas PARA EMPLEADO  ", workers[i].code);
        asume(paired[i].pairs, workers[i], ordinal, tracer);
        ordinal += static_cast<int>(paired[i].pairs.size());
        tracer.debug(" --- FIN  ASUME  8 horas PARA EMPLEADO  ", workers[i].code);
        tracer.debug("");
    }
}

}  // namespace

std::vector<EmployeePairs> barreColaQptud(Context& ctx, MarkQueue& marks, const PairingRules& rules,
                                          const QString& clasificado, EmployeeFinder& employees,
                                          const ScheduleChooser& schedules, Tracer& tracer) {
    if (sameCode(clasificado, "S")) marks.sortByTime();
    tracer.turnToAll();
    traceDates(ctx, marks, rules, clasificado, tracer);
    CodeMap<bool> nights;
    if (rules.mode() == PairingMode::DayByDay) nights = nightShiftsOn(ctx, rules.range.from - 1, schedules);

    std::vector<EmployeePairs> paired;
    std::vector<Worker> workers;
    size_t employeeDays = 0;
    CountedPass pass{ctx, "POR QEMP", std::ssize(marks.byEmployee())};
    for (const auto& [code, own] : marks.byEmployee()) {
        pass.step();
        tracer.turnTo(code);
        tracer.debug(" --- Inicia empleado  ", code, " GLO:BscEntSal ", clip(rules.bscEntSal));
        const Emp* emp = employees.buscarEmp(code);
        workers.push_back(
            emp ? Worker{code, emp->horario, emp->var_tra_10, assumedTicks(ctx, *emp), nights[emp->empleado]}
                : Worker{code});
        paired.push_back(pairsOf(own, workers.back(), rules, tracer));
        if (rules.mode() == PairingMode::Alternating) employeeDays += markedDays(own, rules);
        tracer.debug(" --- FIN  empleado  ", code, " RECORDS(QPTUDES) ", employeeDays);
        tracer.debug("");
    }
    if (employeeDays > 0) assumeExits(ctx, paired, workers, tracer);
    std::erase_if(paired,
                  [](const EmployeePairs& employee) { return !employee.record && employee.pairs.empty(); });
    return paired;
}

}  // namespace qarv::shiftgen
