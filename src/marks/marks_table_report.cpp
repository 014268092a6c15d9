#include "marks/marks_table_report.h"

#include "core/attendance.h"
#include "core/pace.h"
#include "core/report_frame.h"
#include "marks/day_report.h"
#include "shiftgen/captured_generation.h"
#include "shiftgen/captured_marks.h"

namespace qarv::marks {
namespace {

using report::Band;

struct Line {
    QString empleado;
    // The code, a blank and the name.
    QString nombre;
    Instant at;
    QString tipo_mov, ccosto, tipo_reg, usuario, usr_autoriza;
};

std::vector<Line> readLines(Context& ctx) {
    const Date from = ctx.glo.fecha_m;
    const auto marks = db::Select<Ptux>{ctx.db}
                           .where("FCH_PRG >= ? AND FCH_PRG <= ?", startOf(from), startOf(from + 2))
                           .where(db::Sql{"1 = 1"} + shiftgen::marksOfType(ctx, ctx.glo.tipo_gen))
                           .orderBy("EMPLEADO, FCH_PRG, CNSPTUX");
    CodeMap<QString> names;
    db::Select<Emp>{ctx.db}.only("EMPLEADO, APELLIDO, NOMBRE").each([&](const Emp& emp) {
        names[emp.empleado] = cut(emp.fullName(), 40);
    });
    core::Pace pace{ctx, marks.count()};
    std::vector<Line> lines;
    marks.each([&](const Ptux& mark) {
        pace.step();
        const QString* name = findIn(names, mark.empleado);
        lines.push_back({mark.empleado, clip(mark.empleado + " " + (name ? *name : QString{})),
                         shiftgen::markInstant(mark.fch_prg), mark.tipo_mov, mark.ccosto, mark.tipo_reg,
                         mark.usuario, mark.usr_autoriza});
    });
    return lines;
}

report::Design<Line> design(const Context& ctx) {
    static const report::Columns columns{
        {"Fecha", 900, "@d6."},       {"Hora", 700, "@t1"}, {"Tipo", 600},
        {"Proyecto", 2000},           {"Registro", 2000},   {"Usuario", 2000},
        {"Autoriza", 2000, {}, true},
    };
    const auto paper = report::Paper::letter().landscape();
    const auto pageHeader = [&ctx, paper](const Line&) {
        return core::pageHeading(ctx, paper, dayHeading(ctx, "Ref - Qarv:RptPTUXDia"))
            .rule()
            .boldLine(columns.headings())
            .rule();
    };
    const auto employeeHeader = [](const Line& line) {
        return Band{}.gap(40).boldLine({columns.across(0, 6, line.nombre)}).rule();
    };
    const auto detail = [](const Line& line) {
        return Band{}.line(columns.cells({line.at.date, line.at.time, line.tipo_mov, line.ccosto,
                                          line.tipo_reg, line.usuario, line.usr_autoriza}));
    };
    return {.paper = paper,
            .pageHeader = pageHeader,
            .breaks = {{.key = [](const Line& line) -> QString { return line.empleado; },
                        .header = employeeHeader}},
            .detail = detail};
}

QStringList fileLine(const Line& line) {
    static const Picture time{"@t1."};
    return {line.empleado, line.nombre,   dotted(line.at.date), time.format(line.at.time), line.tipo_mov,
            line.ccosto,   line.tipo_reg, line.usuario,         line.usr_autoriza};
}

}  // namespace

Outcome rptPtuxDia(Context& ctx) {
    const core::Report<Line> report{
        .identity = {.tag = "Qarv:RptPTUXDia",
                     .title = dayReportTitle,
                     .pageListLine = "#REPORT,AT(219,1271,10563,6958),PAPER(PAPER:LETTER)#DETAIL,AT(,,,177)",
                     .progressTitle = "Progress..."},
        .design = design(ctx),
        .fileHeader = {"Empleado", "Apellidos Nombres", "Fecha", "Hora", "Tipo", "Proyecto", "Registro",
                       "Usuario", "Autoriza"},
        .fileLine = fileLine,
    };
    return printDay<Line>(ctx, report, [&] { return readLines(ctx); });
}

}  // namespace qarv::marks
