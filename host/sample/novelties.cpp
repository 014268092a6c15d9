// The time batch with its concepts, and some overtime that a period already paid has left out.

#include "sample/company.h"

namespace qarv::sample {
namespace {

// addConcepts writes this same code as a literal in its Vsy row, so the two change together.
constexpr auto timeBatch = "TC";
constexpr auto wildcards = "AGCD";
constexpr auto directConcept = "T001";
constexpr int lateHours = 2;

void addWildcard(db::Transaction& tx, const Cpt& cpt) {
    tx.add(cpt);
    tx.add(Cad{.agrupacion = wildcards, .concepto = cpt.concepto, .operacion = "+", .porcentaje = 100});
}

// The correction concept of 030 is C030.
void addWildcardConcepts(db::Transaction& tx) {
    tx.add(Agc{wildcards, "Conceptos de tiempos por autorizar"});
    // Reads back what addConcepts stored, so the concepts must be there first. The comparison is
    // between texts: C001 and T001 sort above '031' and would not be taken for paid concepts.
    for (const Cpt& paid : db::Select<Cpt>{tx.db()}.where("CONCEPTO <= '031'").orderBy("CONCEPTO").all()) {
        const QString correction = "C" + paid.concepto;
        addWildcard(tx, {correction, "Aj. " + paid.descripcion, "D", 90, paid.factor});
        tx.add(Cvr{paid.concepto, "Ptud:CptoCorrec", correction});
    }
    addWildcard(tx, {directConcept, "Horas trabajadas", "D", 91, 1});
}

// The shift runs ten hours from the schedule's start: 06:00 to 16:00 for MA, 22:00 to 08:00 of the
// next day for NO.
void addLateShift(Company& company, const Emp& emp, Date date) {
    Ptur ptur{.fch_prg = startOf(date), .empleado = emp.empleado};
    // Inserted rather than added, because the Ptud row below needs the key that this leaves in
    // ptur.cnsptur.
    company.tx.insert(ptur);

    Ptud ptud{emp.org()};
    ptud.cnsptur = ptur.cnsptur;
    ptud.fch_prg = ptur.fch_prg;
    ptud.empleado = emp.empleado;
    ptud.tipo_nom = emp.tipo_nom;
    ptud.clase_nom = emp.clase_nom;
    ptud.cdgcia = emp.cdgcia;
    ptud.tipo_pgr = ptud.estado = 1;
    ptud.manual = "3";
    ptud.observaciones = "Horas extras reportadas después del pago";
    ptud.hora_entrada = ptud.hora_entrada_lq = {date, company.scheduleOf(emp).h_ini};
    ptud.hora_salida = ptud.hora_salida_lq = ptud.hora_entrada + int64_t{8 + lateHours} * ticksPerHour;
    company.tx.add(ptud);
}

// The day was liquidated again with its overtime, but the payroll had paid the ordinary hours alone.
void addLiquidatedAndPaid(Company& company, const Emp& emp, Date date) {
    const PeriodKey& period = company.periodOf(emp, date);
    // The same choice as in addScheduleConcepts: after a shift that ends at 22:00 the extra hours
    // are 031, after the others 030.
    const char* overtime = company.scheduleOf(emp).h_fin == Time::of(22, 0) ? "031" : "030";
    for (const auto& [concepto, hours] : {std::pair{"001", 8}, {overtime, lateHours}}) {
        Ptlq line{period, emp.org()};
        line.empleado = emp.empleado;
        line.concepto = concepto;
        line.f_novedad = startOf(date);
        line.horas = hours;
        company.tx.add(line);
    }
    company.tx.add(Mlq{period, 0, emp.empleado, "001", 8});
}

}  // namespace

void addNovelties(Company& company) {
    // Both modes write the time batch, the only one whose pending novelties a supervisor is shown.
    company.tx.add(Env{timeBatch, "Novedades de tiempos"});
    company.configure("Qarv:EnvioCorrec", timeBatch, "Envio de correcciones");
    company.configure("Qarv:EnvioDirecto", timeBatch, "Envio de correcciones");
    company.configure("Qarv:CptoGenD", directConcept, "Concepto Generacion Directa");
    company.configure("Qarv:AgrComodines", wildcards, "Agrupacion de Conceptos Comodines");
    addWildcardConcepts(company.tx);

    // A week before shiftDates falls in the preceding half month, which periodRow marks as closed:
    // from the 16th it starts at the 9th. The loop then passes over Sundays and holidays.
    Date date = company.shiftDates.from - 7;
    while (date.weekday() == 0 || company.isHoliday(date)) ++date;
    // Every fourth of the first 200 employees, so at most 50.
    for (size_t i = 0; i < std::min<size_t>(company.employees.size(), 200); i += 4) {
        const Emp& emp = company.employees[i];
        if (!isBlank(emp.estado)) continue;
        addLateShift(company, emp, date);
        addLiquidatedAndPaid(company, emp, date);
    }
}

}  // namespace qarv::sample
