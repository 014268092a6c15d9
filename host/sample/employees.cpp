// The people, where they work, and what they earn.

#include <cmath>

#include "sample/company.h"

namespace qarv::sample {
namespace {

// employeeRow() picks by scatter() modulo the length, so adding or removing a name also changes
// which names the existing employee numbers get.
constexpr std::array givenNames{"María José", "Andrés", "Luz Marina", "José Luis", "Ángela", "Julián",
                                "Mónica",     "Óscar",  "Diana",      "Hernán",    "Paola",  "Sebastián",
                                "Carmen",     "Iván",   "Natalia",    "Rubén",     "Sofía",  "Camilo",
                                "Inés",       "Martín", "Gloria",     "Nicolás",   "Lucía"};
constexpr std::array surnames{"García",    "Rodríguez", "Muñoz",    "Martínez", "López",    "Peña",
                              "González",  "Hernández", "Castaño",  "Ramírez",  "Sánchez",  "Torres",
                              "Díaz",      "Vargas",    "Ordóñez",  "Moreno",   "Jiménez",  "Rojas",
                              "Gutiérrez", "Suárez",    "Cárdenas", "Ibáñez",   "Quintero", "Ospina",
                              "Londoño",   "Acosta",    "Beltrán",  "Zapata",   "Nieto"};

// The area and dpto codes must be among those that addStructure() writes, and ccosto and oficio
// differ from unit to unit because it adds a row for each. salary is the base to which
// addSalaries() adds up to 220,000.
struct Unit {
    const char *ccosto, *name, *area, *dpto, *oficio, *job;
    double salary;
};

// The first three are the plant's.
constexpr std::array<Unit, 5> units{{
    {"1101", "Línea de lácteos", "OPE", "PRO", "OPER", "Operario de producción", 1'750'000},
    {"1102", "Empaque", "OPE", "PRO", "EMPA", "Auxiliar de empaque", 1'620'000},
    {"1201", "Bodega y despachos", "OPE", "LOG", "BODE", "Auxiliar de bodega", 1'680'000},
    {"2101", "Contabilidad", "ADM", "FIN", "CONT", "Analista contable", 3'400'000},
    {"2201", "Gestión humana", "ADM", "GHU", "NOMI", "Analista de nómina", 3'100'000},
}};

// The codes of areas, departments and units go in twice, in a table of their own and as a value of
// their dimension. Branches, locations and projects are written here as values alone.
void addStructure(db::Transaction& tx) {
    const auto value = [&](const char* dimension, const char* code, const char* name) {
        tx.add(Dts{dimension, code, name});
    };
    for (const char* dimension :
         {"Sucursal", "Ubicacion", "Area", "Departamento", "Ccosto", "Oficio", "Proyecto"})
        tx.add(Dtr{dimension, 0, 1});
    for (const auto& [code, name] : {std::pair{"OPE", "Operaciones"}, {"ADM", "Administración"}}) {
        tx.add(Are{code, name});
        value("Area", code, name);
    }
    for (const auto& [code, name] : {std::pair{"PRO", "Producción"},
                                     {"LOG", "Logística"},
                                     {"FIN", "Finanzas"},
                                     {"GHU", "Gestión humana"}}) {
        tx.add(Dpt{code, name});
        value("Departamento", code, name);
    }
    for (const Unit& unit : units) {
        tx.add(Cco{unit.ccosto, unit.name});
        tx.add(Ofi{unit.oficio, unit.job});
        value("Ccosto", unit.ccosto, unit.name);
        value("Oficio", unit.oficio, unit.job);
        tx.add(Dtup{"01", "Area", "Ccosto", unit.area, unit.ccosto});
    }
    // employeeRow() writes BOG, TUN, NORTE, SUR and GENERAL into the employees, so these codes
    // have to change together with it.
    value("Sucursal", "BOG", "Bogotá");
    value("Sucursal", "TUN", "Tunja");
    value("Ubicacion", "NORTE", "Planta norte");
    value("Ubicacion", "SUR", "Planta sur");
    value("Proyecto", "GENERAL", "Operación general");
    value("Proyecto", "AMPLIA", "Ampliación de planta");
}

// Every fifth employee works in the office.
const Unit& unitOf(int number) {
    // Office numbers alternate between the last two units: 5 gives 3 + 1 % 2 = 4 and 10 gives 3 +
    // 2 % 2 = 3. The others draw 0, 1 or 2, the plant's units.
    return units.at(number % 5 == 0 ? 3 + number / 5 % 2 : scatter(number, 1, 3));
}

Emp employeeRow(const Company& company, int number) {
    const bool office = number % 5 == 0;
    const Unit& unit = unitOf(number);
    // As an index, false is 0 and true is 1, which relies on payrolls holding the plant's first.
    const Nom& nom = company.payrolls.at(office);
    // The salt gives each field its own draw; reusing one would make two fields move together.
    const auto pick = [&](const auto& names, int salt) {
        return QString{names.at(scatter(number, salt, names.size()))};
    };

    Emp emp;
    emp.empleado = QString::number(1'000'000 + number);
    emp.apellido = pick(surnames, 2) + " " + pick(surnames, 3);
    emp.nombre = pick(givenNames, 4);
    emp.tipo_nom = nom.tipo_nom;
    emp.clase_nom = nom.clase_nom;
    // Numbers 47, 94 and so on are marked R; the steps that write marks and canteen consumptions
    // pass over employees whose estado is not blank.
    emp.estado = number % 47 == 0 ? "R" : "";
    emp.cdgcia = "01";
    // Plant employees rotate through the first three schedules: 1, 2 and 3 take indexes 0, 1 and
    // 2, and 4 starts over. The fourth schedule is the office's.
    emp.turno = emp.horario = company.schedules.at(office ? 3 : (number - 1) % 3).horario;
    // So that an import that compares entry and exit codes lets their shifts cross midnight.
    emp.var_tra_10 = emp.horario == u"NO" ? 1 : 0;
    emp.ccosto = unit.ccosto;
    emp.area = unit.area;
    emp.dpto = unit.dpto;
    emp.oficio = unit.oficio;
    // The || binds before the ?:, so TUN goes to multiples of 4 outside the office: 4, 8 and 16,
    // but not 20.
    emp.suc_cia = office || number % 4 ? "BOG" : "TUN";
    emp.ubicacion = emp.suc_cia == u"BOG" ? "NORTE" : "SUR";
    emp.proyecto = "GENERAL";
    emp.carnet_empr = QString::number(500'000 + number);
    emp.tp_contr = number % 6 ? "IND" : "FIJ";
    // The latest possible result is 1 December two years back, so hiring comes before f_ult_salar
    // as long as the first period is no older than last year.
    emp.f_ingreso = emp.f_antiguedad =
        Date::of(company.today.year() - 2 - scatter(number, 5, 12), 1 + scatter(number, 6, 12), 1);
    emp.f_ult_salar = Date::of(company.periods.front().f_ini.year(), 1, 1);
    emp.factor = "1";
    emp.telefono = QString::number(3'100'000'000 + scatter(number, 7, 99'999'999));
    emp.direccion = QString{"Calle %1 # %2-%3"}
                        .arg(1 + scatter(number, 8, 170))
                        .arg(1 + scatter(number, 9, 99))
                        .arg(1 + scatter(number, 10, 90));
    return emp;
}

// Most have a plain salary; every seventh is paid by subjects, whose amounts are for one hour.
void addSalaries(db::Transaction& tx, const Emp& emp, int number) {
    const double salary = unitOf(number).salary + 20'000 * scatter(number, 11, 12);
    const bool bySubjects = number % 7 == 0;
    const QString subjects = bySubjects ? "S" + emp.empleado : QString{};
    tx.add(Hsl{
        .empleado = emp.empleado, .f_aumento = emp.f_ingreso, .salario = salary - 300'000, .tpsalario = "N"});
    tx.add(Hsl{.empleado = emp.empleado,
               .f_aumento = emp.f_ult_salar,
               .salario = salary,
               .tpsalario = bySubjects ? "M" : "N",
               .cnsemph = subjects});
    // cnsemph joins this row to the M salary above. The hourly amount is a 240th of the salary,
    // rounded: 1,750,000 gives 7,291.67 and so 7,292.
    if (bySubjects)
        tx.add(Empm{.cnsemph = subjects,
                    .empleado = emp.empleado,
                    .concepto = "001",
                    .valor = std::round(salary / 240),
                    .ind_salario = "1"});
}

}  // namespace

void addEmployees(Company& company) {
    addStructure(company.tx);
    // number goes up in the addSalaries() call, after employeeRow() has used it, so both work with
    // the same number. The row is stored in company.employees itself, where later steps read it.
    for (int number = 1; Emp & emp : company.employees) {
        emp = employeeRow(company, number);
        company.tx.add(emp);
        addSalaries(company.tx, emp, number++);
        company.tx.add(Pth{emp.empleado, emp.horario});
    }
}

}  // namespace qarv::sample
