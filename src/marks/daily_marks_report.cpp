#include "marks/daily_marks_report.h"

#include "core/attendance.h"
#include "core/classification.h"
#include "core/errors.h"
#include "core/pace.h"
#include "core/report_frame.h"
#include "marks/day_report.h"

namespace qarv::marks {
namespace {

using report::Band;

struct Line {
    QString rpmto, descpmto;
    QString empleado;
    // The code, a blank and the name.
    QString nombre;
    Instant fch_prg, hora_entrada, hora_salida, hora_entrada_lq, hora_salida_lq;
    QString manual, observaciones;
};

bool printsBefore(const Line& a, const Line& b) {
    if (const int order = compareCodes(a.rpmto, b.rpmto)) return order < 0;
    if (const int order = compareCodes(a.empleado, b.empleado)) return order < 0;
    return std::tie(a.fch_prg, a.hora_entrada, a.hora_salida) <
           std::tie(b.fch_prg, b.hora_entrada, b.hora_salida);
}

std::vector<Line> readLines(Context& ctx) {
    const auto shifts =
        db::Select<Ptud>{ctx.db}
            .where("PTUD.TIPO_NOM = ? AND PTUD.CLASE_NOM = ?", ctx.glo.tipo_nom, ctx.glo.clase_nom)
            .where("PTUD.FCH_PRG = ?", startOf(ctx.glo.fecha_m))
            .where(core::classificationFilter(ctx.glo.filtrado, db::tableOf<Ptud>()))
            .orderBy("PTUD.CNSPTUD");
    CodeMap<QString> names;
    db::Select<Emp>{ctx.db}.only("EMPLEADO, APELLIDO, NOMBRE").each([&](const Emp& emp) {
        names[emp.empleado] = cut(emp.fullName(), 40);
    });
    const Visibility visibility = ctx.dvlq.oVerSelfsv();
    core::BreakBuilder breaks{ctx};
    core::Pace pace{ctx, shifts.count()};

    std::vector<Line> lines;
    shifts.each([&](const Ptud& ptud) {
        pace.step();
        const QString* name = findIn(names, ptud.empleado);
        if (sameCode(ptud.origen, "AJ") || !visibility.shows(name ? clip(ptud.empleado) : QString{})) return;
        const core::BreakValue value = breaks.disRmpto(ptud);
        lines.push_back({value.rpmto, value.descpmto, ptud.empleado,
                         clip(ptud.empleado + " " + (name ? *name : QString{})), ptud.fch_prg,
                         ptud.hora_entrada, ptud.hora_salida, ptud.hora_entrada_lq, ptud.hora_salida_lq,
                         ptud.manual, ptud.observaciones});
    });
    std::ranges::stable_sort(lines, printsBefore);
    return lines;
}

report::Design<Line> design(const Context& ctx) {
    static const report::Columns columns{
        {"Empleado", 900},        {"Nombre ", 2000}, {"Programada", 950, "@d6."},
        {"Entrada", 700, "@d6."}, {"", 600, "@t1"},  {"Salida", 700, "@d6."},
        {"", 550, "@t1"},         {"", 250, "@s1"},  {"Observaciones", 3550, "@s255", true},
    };
    const auto paper = report::Paper::letter().landscape();
    const auto pageHeader = [&ctx, paper](const Line&) {
        return core::pageHeading(ctx, paper, dayHeading(ctx, "Ref - Qarv:RptMarcacionDia"))
            .rule()
            .boldLine(columns.headings())
            .rule();
    };
    const auto employeeHeader = [](const Line& line) {
        return Band{}
            .gap(40)
            .boldLine({columns.across(0, 7, line.nombre),
                       columns.across(8, 8, line.empleado, report::Align::Right)})
            .rule();
    };
    const auto detail = [](const Line& line) {
        return Band{}.line(
            columns.cells({line.fch_prg, line.hora_entrada_lq, line.hora_entrada_lq, line.hora_salida_lq,
                           line.hora_salida_lq, line.manual, line.observaciones},
                          2));
    };
    return {.paper = paper,
            .pageHeader = pageHeader,
            .breaks = {{.key = [](const Line& line) -> QString { return line.rpmto + "\n" + line.empleado; },
                        .header = employeeHeader}},
            .detail = detail};
}

QStringList fileLine(const Line& line) {
    static const Picture time{"@t1."};
    return {line.rpmto,
            line.descpmto,
            line.empleado,
            line.nombre,
            dotted(line.fch_prg.date),
            dotted(line.hora_entrada_lq.date),
            time.format(line.hora_entrada_lq),
            dotted(line.hora_salida_lq.date),
            time.format(line.hora_salida_lq),
            line.manual,
            line.observaciones};
}

}  // namespace

Outcome rptMarcacionDia(Context& ctx) {
    const core::Report<Line> report{
        .identity = {.tag = "Qarv:rptMarcacionDia",
                     .title = dayReportTitle,
                     .pageListLine = "#REPORT,AT(219,1271,10563,6958),PAPER(PAPER:LETTER)#DETAIL,AT(,,,177)",
                     .progressTitle = "Progress..."},
        .design = design(ctx),
        .fileHeader = {"Estructura ", "Descripcion", "Empleado", "Apellidos Nombres", "Fecha ",
                       "Fecha Entrada", "Hora Entrada", "Fecha Salida", "Hora Salida", "Manual",
                       "Observaciones"},
        .fileLine = fileLine,
    };
    return printDay<Line>(ctx, report, [&] {
        return rewordingErrors([&] { return readLines(ctx); }, core::statementErrorStop);
    });
}

}  // namespace qarv::marks
