// What the import of clock marks needs: two import policies, and the files of the plant's clock for the
// open period that has ended, as the clock wrote them. A few people forgot to mark their exit, and one card
// belongs to nobody.

#include "platform/desktop/files.h"
#include "platform/values/picture.h"
#include "sample/company.h"

namespace qarv::sample {
namespace {

constexpr int employeesWithMarks = 60;
constexpr auto unknownCard = "9999999";

struct Worked {
    QString empleado;
    Instant entrada, salida;
};

// The name is the one that a clerk reads in the policy selector, eight characters at most.
Plx field(const char* politica, int cns, const char* name, const char* campo, const char* descripcion,
          int from, int16_t length, const char* code = "") {
    return {.politica = politica,
            .cns = cns,
            .nom_campo = name,
            .descripcion = descripcion,
            .campo_rel = campo,
            .pos_i = from,
            .longitud = length,
            .tipo = "A",
            .val_def = *code ? "S" : "",
            .val_a = code};
}

// The days a schedule is worked; the office rests on Saturdays too.
bool worksOn(const Company& company, const Hor& hor, Date date) {
    return date.weekday() != 0 && !company.isHoliday(date) && (hor.horario != u"OF" || date.weekday() != 6);
}

std::vector<Worked> shiftsOf(const Company& company) {
    std::vector<Worked> worked;
    const auto people =
        std::span{company.employees}.first(std::min<size_t>(employeesWithMarks, company.employees.size()));
    for (const Emp& emp : people) {
        const Hor& hor = company.scheduleOf(emp);
        const int number = emp.empleado.toInt();
        for (Date date = company.markDates.from; date <= company.markDates.to; ++date) {
            if (!worksOn(company, hor, date)) continue;
            const Instant start{date, hor.h_ini};
            const Instant entrada = start - int64_t{scatter(number, date.number(), 15)} * ticksPerMinute;
            Instant salida =
                start + 8 * ticksPerHour + int64_t{scatter(number, date.number() + 1, 20)} * ticksPerMinute;
            // About one exit in a hundred is forgotten.
            if (scatter(number, date.number() + 2, 100) == 0) salida = {};
            worked.push_back({emp.empleado, entrada, salida});
        }
    }
    const Date first = company.markDates.from + (company.markDates.from.weekday() == 0 ? 1 : 0);
    worked.push_back({unknownCard, {first, Time::of(5, 52)}, {first, Time::of(14, 3)}});
    return worked;
}

QString clockTime(Instant moment) {
    return yyyymmdd(moment.date) + " " + hhmm(moment.time).remove(u':');
}

// One mark a line, in the order of the clock: employee in 1-10, date in 12-19, time in 21-24, and 01 for an
// entry or 02 for an exit in 26-27.
QByteArray clockFile(const std::vector<Worked>& worked) {
    std::vector<std::pair<Instant, QString>> lines;
    for (const Worked& shift : worked) {
        const QString card = shift.empleado.rightJustified(10, u'0');
        lines.emplace_back(shift.entrada, card + " " + clockTime(shift.entrada) + " 01");
        if (shift.salida) lines.emplace_back(shift.salida, card + " " + clockTime(shift.salida) + " 02");
    }
    std::ranges::stable_sort(lines, {}, &std::pair<Instant, QString>::first);
    QByteArray text;
    for (const auto& line : lines) text += line.second.toLatin1() + "\r\n";
    return text;
}

// One shift a line, for the import that reads whole pairs: employee in 1-10, entry in 12-24, exit in 26-38.
QByteArray shiftFile(const std::vector<Worked>& worked) {
    QByteArray text;
    for (const Worked& shift : worked) {
        const QString exit = shift.salida ? clockTime(shift.salida) : QString(13, u' ');
        text += (shift.empleado.leftJustified(10) + " " + clockTime(shift.entrada) + " " + exit).toLatin1() +
                "\r\n";
    }
    return text;
}

}  // namespace

void addImportPolicies(Company& company) {
    db::Transaction& tx = company.tx;
    const std::vector<Worked> worked = shiftsOf(company);
    const QString period = yyyymmdd(company.markDates.from);

    const QString marks = company.folder + "/marcas-" + period + ".txt";
    writeFile(marks, clockFile(worked));
    tx.add(Plt{.politica = "RELOJ",
               .descripcion = "Reloj de la planta",
               .pthdoc = marks,
               .primario = "PTUD",
               .retirados = "S",
               .tipo = "Importacion"});
    for (const Plx& plx : {field("RELOJ", 1, "CARNE", "EMPLEADO", "Carné %T%", 1, 10),
                           field("RELOJ", 2, "FECHA", "FCH_PRG_DATE", "AAAAMMDD", 12, 8),
                           field("RELOJ", 3, "HORA", "FCH_PRG_TIME", "HHMM", 21, 4),
                           field("RELOJ", 4, "ENTRADA", "ENTRADA", "Código de %Entrada%", 26, 2, "01"),
                           field("RELOJ", 5, "SALIDA", "SALIDA", "Código de %Salida%", 26, 2, "02")})
        tx.add(plx);

    const QString shifts = company.folder + "/turnos-" + period + ".txt";
    writeFile(shifts, shiftFile(worked));
    tx.add(Plt{.politica = "TURNOS",
               .descripcion = "Turnos del reloj, uno a línea",
               .pthdoc = shifts,
               .primario = "PTUD",
               .retirados = "S",
               .tipo = "Importacion"});
    for (const Plx& plx : {field("TURNOS", 1, "EMPLEADO", "EMPLEADO", "Código", 1, 10),
                           field("TURNOS", 2, "F_ENTRA", "HORA_ENTRADA_DATE", "AAAAMMDD", 12, 8),
                           field("TURNOS", 3, "H_ENTRA", "HORA_ENTRADA_TIME", "HHMM", 21, 4),
                           field("TURNOS", 4, "F_SALE", "HORA_SALIDA_DATE", "AAAAMMDD", 26, 8),
                           field("TURNOS", 5, "H_SALE", "HORA_SALIDA_TIME", "HHMM", 35, 4),
                           field("TURNOS", 6, "FECHA", "FCH_PRG_DATE", "AAAAMMDD", 12, 8),
                           field("TURNOS", 7, "HORA", "FCH_PRG_TIME", "HHMM", 21, 4)})
        tx.add(plx);
}

}  // namespace qarv::sample
