// What the two reports of a day's marks share: they read their lines first, then print them under each
// employee, showing whose lines are going out.
#pragma once

#include "core/attendance.h"
#include "core/pace.h"
#include "core/report_frame.h"

namespace qarv::marks {

inline constexpr auto dayReportTitle = "Informe de Marcacion";

// The page heading of both, which names the payroll and the day.
inline core::Heading dayHeading(const Context& ctx, const QString& reference) {
    return {.title = dayReportTitle,
            .reference = reference,
            .page = QString{"Pagina : "} + report::pageNumber,
            .subtitles = {"Nomina : " + ctx.glo.tipo_nom + " " + ctx.glo.clase_nom,
                          "Del : " + dotted(ctx.glo.fecha_m)}};
}

// A line has the employee's code and name in `nombre`. `read` answers the lines in their order, in anything
// that has a size and can be walked through.
template <class Line, class Read>
Outcome printDay(Context& ctx, const core::Report<Line>& report, const Read& read) {
    core::chgName(ctx);
    return core::runReport(ctx, report, [&](const core::Print<Line>& print) {
        const auto lines = read();
        core::Pace pace{ctx, std::ssize(lines)};
        for (const Line& line : lines) {
            pace.step([&] { return line.nombre; });
            print(line);
        }
        return Outcome::Done;
    });
}

}  // namespace qarv::marks
