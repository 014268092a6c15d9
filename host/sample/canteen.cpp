// The canteen: its concepts and their prices, its import policy and a file of the consumptions of the
// period whose shift records are approved; and the columns of the columnar hours report.

#include "platform/desktop/files.h"
#include "sample/company.h"

namespace qarv::sample {
namespace {

constexpr auto canteenBatch = "KS";
constexpr auto canteenGrouping = "KSIN";
constexpr auto policy = "CASINO";

// A lunch at 3,500.00 and a snack at 1,200.00, which the payroll discounts under one payment concept.
void addConcepts(Company& company) {
    db::Transaction& tx = company.tx;
    tx.add(Agc{canteenGrouping, "Conceptos del casino"});
    for (const Cpt& cpt : {Cpt{"K001", "Almuerzo en el casino de la planta", "D", 80, 1},
                           {"K002", "Refrigerio de media tarde", "D", 81, 1},
                           {"P001", "Descuento de consumos de casino", "D", 82, 1}})
        tx.add(cpt);
    for (const char* concepto : {"K001", "K002"})
        tx.add(Cad{.agrupacion = canteenGrouping, .concepto = concepto, .operacion = "+"});
    tx.add(Cvr{"K001", "Ksn:CostoUnit", "350000"});
    tx.add(Cvr{"K002", "Ksn:CostoUnit", "120000"});
    for (const char* concepto : {"K001", "K002"}) tx.add(Cvr{concepto, "Ksn:CptPago", "P001"});
}

// The employee's code in ten digits, the concept, and the date as year, month and day.
void addPolicy(Company& company, const QString& file) {
    db::Transaction& tx = company.tx;
    tx.add(Plt{.politica = policy,
               .descripcion = "Consumos del casino de la planta",
               .pthdoc = file,
               .primario = "NVN",
               .tipo = "Importacion"});
    tx.add(Plx{.politica = policy,
               .cns = 1,
               .nom_campo = "Empleado",
               .descripcion = "%T%",
               .campo_rel = "EMPLEADO",
               .pos_i = 1,
               .longitud = 10});
    tx.add(Plx{.politica = policy,
               .cns = 2,
               .nom_campo = "Concepto",
               .campo_rel = "CONCEPTO",
               .pos_i = 11,
               .longitud = 4});
    tx.add(Plx{.politica = policy,
               .cns = 3,
               .nom_campo = "Fecha",
               .descripcion = "AAAAMMDD",
               .campo_rel = "F_NOVEDAD",
               .pos_i = 15,
               .longitud = 8});
}

// Every working day of the plant's first employees: a lunch, and now and then a snack.
QString writeFile(const Company& company) {
    const QString path = company.folder + "/casino.txt";
    QByteArray lines;
    const Nom& plant = company.payrolls.front();
    int written = 0;
    for (const Emp& emp : company.employees) {
        if (!isBlank(emp.estado) || !sameCode(emp.tipo_nom, plant.tipo_nom) || ++written > 40) continue;
        for (Date day = company.shiftDates.from; day <= company.shiftDates.to; ++day) {
            if (day.weekday() == 0 || company.isHoliday(day)) continue;
            const QString code = emp.empleado.rightJustified(10, u'0');
            lines += (code + "K001" + yyyymmdd(day) + "\r\n").toUtf8();
            if (scatter(emp.empleado.toLongLong(), day.number(), 3) == 0)
                lines += (code + "K002" + yyyymmdd(day) + "\r\n").toUtf8();
        }
    }
    OutputFile file{path};
    file.write(lines);
    file.commit();
    return path;
}

// Ordinary and overtime hours, each in a column of its own.
void addHourColumns(Company& company) {
    db::Transaction& tx = company.tx;
    tx.add(Agc{"HORD", "Horas ordinarias"});
    tx.add(Agc{"HEXT", "Horas extra"});
    tx.add(Cad{.agrupacion = "HORD", .concepto = "001", .operacion = "+"});
    for (const char* concepto : {"030", "031"})
        tx.add(Cad{.agrupacion = "HEXT", .concepto = concepto, .operacion = "+"});
    company.configure("Qarv:ColumnasHoras", "Ord=HORD,Ext=HEXT",
                      "Columnas del Informe Columnario de Horas: TITULO=AGRUPACION separados por comas");
}

}  // namespace

void addCanteen(Company& company) {
    company.tx.add(Env{canteenBatch, "Consumos de casino"});
    company.configure("Qarv:EnvioKsino", canteenBatch, "Envio de Importacion de Casino ");
    company.configure("Qarv:AgrKsino", canteenGrouping, "Agrupacion de Conceptos del Casino");
    addConcepts(company);
    const QString file = writeFile(company);
    addPolicy(company, file);
    company.configure("Qarv:ArhImpKsino", file, "Archivo de Casino a Importar");
    addHourColumns(company);
}

}  // namespace qarv::sample
