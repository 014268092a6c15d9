// Marks of the period that is ready to be imported: some typed by hand, with lunch and authorised overtime,
// and a file of others in the fixed layout, with a forgotten exit and a card that nobody carries.

#include "platform/desktop/files.h"
#include "sample/company.h"

namespace qarv::sample {
namespace {

constexpr int days = 5;

std::vector<const Emp*> plantWorkers(const Company& company, size_t first, size_t count) {
    std::vector<const Emp*> found;
    for (const Emp& emp : company.employees)
        if (emp.tipo_nom == company.payrolls.front().tipo_nom && sameCode(emp.estado, "") &&
            found.size() < first + count)
            found.push_back(&emp);
    return {found.begin() + static_cast<ptrdiff_t>(std::min(first, found.size())), found.end()};
}

// The hour of a schedule on a day, a few minutes early or late.
Instant around(Date date, Time hour, int hoursLater, int64_t salt) {
    return Instant{date, hour} + int64_t{hoursLater} * ticksPerHour +
           (scatter(salt, hour.number(), 9) - 4) * ticksPerMinute;
}

void addTypedMarks(Company& company) {
    const auto mark = [&](const Emp& emp, Instant at, const char* type, const QString& authoriser = {}) {
        company.tx.add(Ptux{.empleado = emp.empleado,
                            .fch_prg = at,
                            .ccosto = emp.ccosto,
                            .tipo_mov = type,
                            .usr_autoriza = authoriser,
                            .usuario = "taquilla",
                            .tipo_reg = "MARCACION"});
    };
    for (const Emp* emp : plantWorkers(company, 0, 6))
        for (Date date = company.markDates.from; date < company.markDates.from + days; ++date) {
            const Hor& hor = company.scheduleOf(*emp);
            const int64_t salt = emp->empleado.toLongLong() + date.number();
            mark(*emp, around(date, hor.h_ini, 0, salt), "E");
            mark(*emp, Instant{date, hor.h_ini} + 4 * int64_t{ticksPerHour}, "A");
            // Overtime begins where the shift ends, and the clerk types it after the exit.
            const Instant end = Instant{date, hor.h_ini} + 8 * int64_t{ticksPerHour};
            const bool overtime = scatter(salt, 3, 4) == 0;
            mark(*emp, overtime ? end : around(date, hor.h_ini, 8, salt + 1), "S");
            if (overtime) {
                mark(*emp, end, "H", "jefe.planta");
                mark(*emp, end + 2 * int64_t{ticksPerHour}, "S");
            }
        }
    company.tx.add(Vsv{.idvariable = "PTUX:TIEMPOALM",
                       .valor = "30",
                       .descripcion = "Tiempo Almuerzo PTUX",
                       .tipo = "Numerica"});
    // The return from a night's lunch belongs to the shift that began the evening before.
    company.configure("PTUX:HORARIOESP", "NO", "Horario Especial");
}

QByteArray fixedLine(Instant at, const char* function, const QString& turno, const QString& identification) {
    const QString hhmm = QString::number(at.time.hour() * 100 + at.time.minute()).rightJustified(4, u'0');
    return QString{"REL%1%2%3%4%5%6\r\n"}
        .arg(yyyymmdd(at.date), hhmm, function, turno.left(2).leftJustified(2),
             identification.leftJustified(10), "0000")
        .toLatin1();
}

void writeFixedFile(Company& company) {
    QByteArray lines;
    for (const Emp* emp : plantWorkers(company, 6, 6)) {
        const Hor& hor = company.scheduleOf(*emp);
        for (Date date = company.markDates.from; date < company.markDates.from + days; ++date) {
            const int64_t salt = emp->empleado.toLongLong() + date.number();
            lines += fixedLine(around(date, hor.h_ini, 0, salt), "01", hor.horario, emp->carnet_empr);
            if (scatter(salt, 5, 9) != 0)
                lines += fixedLine(around(date, hor.h_ini, 8, salt + 1), "02", hor.horario, emp->carnet_empr);
        }
    }
    lines += fixedLine({company.markDates.from, Time::of(7, 0)}, "01", "MA", "9999999");
    lines += fixedLine({company.markDates.from, Time::of(7, 5)}, "00", "MA", "9999999");
    OutputFile file{company.folder + "/marcaciones-plano-fijo.txt"};
    file.write(lines);
    file.commit();
}

}  // namespace

void addCapturedMarks(Company& company) {
    addTypedMarks(company);
    writeFixedFile(company);
}

}  // namespace qarv::sample
