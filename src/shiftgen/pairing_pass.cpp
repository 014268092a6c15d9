/*
 * Pairs the marks of one employee after another, traces it and notes who has a pair record or
 * pairs; the pairs themselves are dropped. What stays is a pointer to the marks, the worker's data
 * and an ordinal, from which the function in the answer makes the pairs again, silently, when
 * asked for an employee. If the alternating mode has counted a marked day, a second pass traces
 * the assumed exits, and that function then assumes them too. Both makings must get the same
 * inputs, or the answered codes and the pairs would disagree.
 */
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
            // Rows come by CNSPTUD and try_emplace keeps the first of an employee, so later
            // records of the day change nothing. Hours compare as hh:mm: 22:00 to 06:00 is a night
            // shift because 06:00 sorts before 22:00. An unknown schedule counts as false.
            nights.try_emplace(ptud.empleado, hor && hhmm(hor->h_fin_time.time) < hhmm(hor->h_ini_time.time));
        });
    return nights;
}

// Counts distinct dates, not marks: four accepted marks on one date add one.
size_t markedDays(const Marks& marks, const PairingRules& rules) {
    std::set<Date> days;
    for (const Mark& mark : marks)
        if (rules.takes(mark)) days.insert(mark.at.date);
    return days.size();
}

// Three modes answer a null record, so for them the pairs alone tell whether there is anything to
// keep. The two that break out of the switch share the pairing by codes, which traces through a
// SlotTrace.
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

// What the pass keeps of an employee to pair it again.
struct Paired {
    const Marks* marks;
    Worker worker;
    // Of its first pair among those of every employee, for the trace of the eight-hour pass.
    int ordinal = 1;
};

// Each employee's pairs are made again, without a trace line, and given their exits with it.
void assumeExits(Context& ctx, const std::vector<Paired>& employees, const PairingRules& rules,
                 Tracer& tracer) {
    const Tracer silent;
    CountedPass pass{ctx, "ASUMIENDO", std::ssize(employees)};
    for (const Paired& employee : employees) {
        pass.step();
        const Worker& worker = employee.worker;
        EmployeePairs paired = pairsOf(*employee.marks, worker, rules, silent);
        tracer.turnTo(worker.code);
        tracer.debug(" --- Inicia ASUME  8 horas PARA EMPLEADO  ", worker.code);
        // These pairs end with the loop turn, so this call matters for its trace lines alone; the
        // answer assumes the exits again for itself.
        asume(paired.pairs, worker, employee.ordinal, tracer);
        tracer.debug(" --- FIN  ASUME  8 horas PARA EMPLEADO  ", worker.code);
        tracer.debug("");
    }
}

}  // namespace

PairedEmployees barreColaQptud(Context& ctx, MarkQueue& marks, const PairingRules& rules,
                               const QString& clasificado, EmployeeFinder& employees,
                               const ScheduleChooser& schedules, Tracer& tracer) {
    // Done before a pointer to an employee's marks is kept, so that both pairings read them in the
    // same order.
    if (sameCode(clasificado, "S")) marks.sortByTime();
    tracer.turnToAll();
    traceDates(ctx, marks, rules, clasificado, tracer);
    CodeMap<bool> nights;
    // Looks at the day before the range. In the other modes the map stays empty and the lookup
    // below gives false.
    if (rules.mode() == PairingMode::DayByDay) nights = nightShiftsOn(ctx, rules.range.from - 1, schedules);

    std::vector<Paired> all;
    all.reserve(marks.byEmployee().size());
    std::vector<size_t> kept;
    size_t employeeDays = 0;
    int ordinal = 1;
    CountedPass pass{ctx, "POR QEMP", std::ssize(marks.byEmployee())};
    for (const auto& [code, own] : marks.byEmployee()) {
        pass.step();
        tracer.turnTo(code);
        tracer.debug(" --- Inicia empleado  ", code, " GLO:BscEntSal ", clip(rules.bscEntSal));
        const Emp* emp = employees.buscarEmp(code);
        // An employee that is not found is still paired, with the code alone and defaults for the
        // rest.
        all.push_back(
            {&own,
             emp ? Worker{code, emp->horario, emp->var_tra_10, assumedTicks(ctx, *emp), nights[emp->empleado]}
                 : Worker{code},
             ordinal});
        const EmployeePairs paired = pairsOf(own, all.back().worker, rules, tracer);
        if (paired.record || !paired.pairs.empty()) kept.push_back(all.size() - 1);
        // With 3 pairs for the first employee and 2 for the second, the ordinals run 1, 4, 6.
        ordinal += static_cast<int>(paired.pairs.size());
        // Stays 0 in the other modes, which is what keeps the eight-hour pass out of them.
        if (rules.mode() == PairingMode::Alternating) employeeDays += markedDays(own, rules);
        tracer.debug(" --- FIN  empleado  ", code, " RECORDS(QPTUDES) ", employeeDays);
        tracer.debug("");
    }
    const bool assumes = employeeDays > 0;
    if (assumes) assumeExits(ctx, all, rules, tracer);

    PairedEmployees paired;
    std::vector<Paired> heldBack;
    heldBack.reserve(kept.size());
    paired.codes.reserve(kept.size());
    for (const size_t at : kept) {
        // The code is copied before the move takes the worker away. Codes and held employees are
        // filled in step, so one index serves both.
        paired.codes.push_back(all[at].worker.code);
        heldBack.push_back(std::move(all[at]));
    }
    paired.pairsOf = [employees = std::move(heldBack), rules, assumes](size_t i) {
        const Tracer silent;
        const Paired& employee = employees[i];
        EmployeePairs pairs = pairsOf(*employee.marks, employee.worker, rules, silent);
        if (assumes) asume(pairs.pairs, employee.worker, employee.ordinal, silent);
        return pairs;
    };
    return paired;
}

}  // namespace qarv::shiftgen
