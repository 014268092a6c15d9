/*
 * Measures the import of clock marks in five modes. The preparation writes marcas.txt to the
 * scene's folder and the run reads it from there, so both have to be given the same folder. The
 * mode decides the layout of the file as well as the policy: D has a pair of marks on each line,
 * and the others have one mark a line.
 */
#include "job.h"
#include "shiftgen/import_engine.h"

namespace qarv::bench {
namespace {

// The second half of March, whose marks the sample's clock keeps; fifteen days of it are worked.
const DateRange marked{Date::of(2026, 3, 16), Date::of(2026, 3, 31)};
// Shifts start on 16 to 30 March, so one that starts on the 30th and ends after midnight still has
// its exit within `marked`.
constexpr int workedDays = 15;

// Date and time without separators inside them, such as 20260316 0558.
QString clockTime(Instant moment) {
    return yyyymmdd(moment.date) + " " + hhmm(moment.time).remove(u':');
}

// Everybody works every day on their own schedule, a few minutes early and a few late.
void writeMarks(Scene& scene, bool onePairALine) {
    std::unordered_map<QString, Time> starts;
    for (const Hor& hor : db::Select<Hor>{scene.ctx.db}.all()) starts[hor.horario] = hor.h_ini;
    QFile file{scene.folder + "/marcas.txt"};
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error{"cannot write the marks"};
    for (const Emp& emp : db::Select<Emp>{scene.ctx.db}.only("EMPLEADO, HORARIO").all()) {
        const QString card = emp.empleado.rightJustified(10, u'0');
        for (Date date = marked.from; date < marked.from + workedDays; ++date) {
            const Instant start{date, starts[emp.horario]};
            // The minutes follow from the day of the month. On the 16th, 16 % 7 is 2 and 16 % 11
            // is 5, so a schedule that starts at 06:00 gives marks at 05:58 and 14:05. On the 21st
            // the entry is exactly on time.
            const Instant entrada = start - int64_t{date.day() % 7} * ticksPerMinute;
            const Instant salida = start + 8 * ticksPerHour + int64_t{date.day() % 11} * ticksPerMinute;
            if (onePairALine) {
                file.write(
                    (emp.empleado.leftJustified(10) + " " + clockTime(entrada) + " " + clockTime(salida))
                        .toLatin1() +
                    "\r\n");
            } else {
                // An entry carries the code 01 and an exit 02, and here the employee's code is
                // padded with zeros to ten places instead of with spaces.
                file.write((card + " " + clockTime(entrada) + " 01\r\n").toLatin1());
                file.write((card + " " + clockTime(salida) + " 02\r\n").toLatin1());
            }
        }
    }
}

// The returned function keeps the pointer and not a copy of the text, so `mode` has to outlive it,
// as the literals below do.
auto import(const char* mode) {
    return [mode](Scene& scene) {
        Context& ctx = scene.ctx;
        ctx.glo.bscEntSal = mode;
        ctx.glo.input = scene.folder + "/marcas.txt";
        const Plt policy = *db::fetch<Plt>(ctx.db, sameCode(mode, "D") ? "TURNOS" : "RELOJ");
        return shiftgen::srcImpPtud(
            ctx,
            {.range = marked, .policy = policy, .replaces = shiftgen::earlierImport(marked, std::nullopt)});
    };
}

// The shift queries reach one day beyond `marked` on either side, from 15 March to 1 April.
const QStringList reads{"SELECT * FROM EMP",
                        "SELECT * FROM HOR",
                        "SELECT * FROM DNT",
                        "SELECT * FROM PLX",
                        "SELECT CNSPTUD FROM PTUD WHERE FCH_PRG >= '2026-03-15' AND FCH_PRG <= '2026-04-01'",
                        "SELECT CNSPTUR FROM PTUR WHERE FCH_PRG >= '2026-03-15' AND FCH_PRG <= '2026-04-01'"};

Job importJob(const char* name, const char* mode) {
    return {.name = QString{"import: "} + name,
            .prepare = [mode](Scene& scene) { writeMarks(scene, sameCode(mode, "D")); },
            .run = import(mode),
            .reads = reads};
}

const Registered registered{importJob("V, codes as they come", "V"), importJob("C, codes compared", "C"),
                            importJob("N, alternating, eight-hour pass", "N"),
                            importJob("D, a pair a line", "D"), importJob("day by day", "S")};

}  // namespace
}  // namespace qarv::bench
