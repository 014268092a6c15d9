/*
 * Prints the liquidated hours of a payroll period, summed by employee and concept, with totals for
 * each employee and for the whole. The records are read and added up in memory, sorted so that an
 * employee's lines are together, and then handed one by one to the report frame. When the
 * liquidation comes from shift records, the valid ones it does not take are counted too, and a
 * note about them closes the report. That note is shared: the design is made before it is known
 * and reads it at the end.
 */
#include "suite/qarvr/liquidation_report.h"

#include "core/pace.h"
#include "core/report_frame.h"
#include "platform/values/decimal.h"

namespace qarv::suite {
namespace {

using report::Band;

// The sum of one employee and concept. Zero lineas marks a sum that has not been filled yet.
struct Line {
    QString empleado;
    QString nombre;
    QString concepto;
    QString descripcion;
    double horas = 0;
    int lineas = 0;
};

struct Found {
    std::vector<Line> lines;
    // Valid shift records of the range that are of a kind the liquidation does not take.
    int64_t untaken = 0;
};

// Names and descriptions are read beforehand into maps, so the pass over the liquidation needs
// three columns and no joins.
Found readLines(Context& ctx, bool fromShiftRecords) {
    const Glo& glo = ctx.glo;
    CodeMap<QString> names;
    db::Select<Emp>{ctx.db}
        .only("EMPLEADO, APELLIDO, NOMBRE")
        .where("TIPO_NOM = ? AND CLASE_NOM = ?", glo.tipo_nom, glo.clase_nom)
        .each([&](const Emp& emp) { names[emp.empleado] = emp.fullName(); });
    CodeMap<QString> concepts;
    db::Select<Cpt>{ctx.db}.only("CONCEPTO, DESCRIPCION").each([&](const Cpt& cpt) {
        concepts[cpt.concepto] = cpt.descripcion;
    });

    Found found;
    // The keys are normalized codes, so codes that differ in case or trailing blanks fall in one
    // sum. It must stay a map whose elements do not move on insertion, because lastSums keeps
    // pointers to them.
    std::map<std::pair<QString, QString>, Line> byKey;
    // An employee's lines come one after another and name a few concepts, so the sums of the employee read
    // last are found again by the codes as they were read, without their keys or a search of every sum.
    QString lastEmployee;
    std::vector<std::pair<QString, Line*>> lastSums;
    // For one employee with concepts A, B, A, the first two go to the map and the third is found
    // in lastSums. If the employee's records were not together the sums would still be right,
    // since the map returns the same line; it would just be searched more often.
    const auto sumOf = [&](const Ptlq& ptlq) -> Line& {
        if (ptlq.empleado != lastEmployee) {
            lastEmployee = ptlq.empleado;
            lastSums.clear();
        }
        for (const auto& [concepto, line] : lastSums)
            if (concepto == ptlq.concepto) return *line;
        // Creates an empty line when the key is new.
        Line& line = byKey[{codeKey(ptlq.empleado), codeKey(ptlq.concepto)}];
        lastSums.emplace_back(ptlq.concepto, &line);
        return line;
    };
    db::Select<Ptlq>{ctx.db}
        .only("EMPLEADO, CONCEPTO, HORAS")
        .where(glo.period().condition("PTLQ"))
        .each([&](const Ptlq& ptlq) {
            Line& line = sumOf(ptlq);
            // The first record replaces the whole line, with lineas at 1 and horas at 0, so its
            // hours must be added afterwards. Records of 8 and 2.5 hours leave lineas at 2 and
            // horas at 10.5.
            if (line.lineas++ == 0) {
                // A code without a name or description still gets its line, with that text blank.
                const QString* name = findIn(names, ptlq.empleado);
                const QString* description = findIn(concepts, ptlq.concepto);
                line = {clip(ptlq.empleado),
                        name ? *name : QString{},
                        clip(ptlq.concepto),
                        description ? clip(*description) : QString{},
                        0,
                        1};
            }
            line.horas += ptlq.horas;
        });
    for (auto& [key, line] : byKey) found.lines.push_back(std::move(line));
    // The map is ordered by the characters of its keys; the report needs the order of
    // compareCodes. The employee comes first because the break and its totals rely on that
    // employee's lines being adjacent.
    std::ranges::stable_sort(found.lines, [](const Line& a, const Line& b) {
        if (const int order = compareCodes(a.empleado, b.empleado)) return order < 0;
        return compareCodes(a.concepto, b.concepto) < 0;
    });

    // Both dates are needed to count. The upper bound is the start of the day after the last one,
    // exclusive, so an entry at 23:59 on the last day counts and one at midnight after it does
    // not.
    if (fromShiftRecords && glo.f_inicial && glo.f_final)
        found.untaken =
            db::Select<Ptud>{ctx.db}
                .where("HORA_ENTRADA >= ? AND HORA_ENTRADA < ?", startOf(glo.f_inicial),
                       startOf(glo.f_final + 1))
                .where("ESTADO = 1 AND TIPO_PGR NOT IN (1,3)")
                .where(db::Sql{"EMPLEADO IN (SELECT EMP.EMPLEADO FROM " + ctx.db.source(db::tableOf<Emp>()) +
                                   " WHERE EMP.TIPO_NOM = ? AND EMP.CLASE_NOM = ?)",
                               glo.tipo_nom, glo.clase_nom})
                .count();
    return found;
}

// Both %2 marks take the same ending. One gives "1 turno válido del rango no se liquida"; three
// give "3 turnos válidos del rango no se liquidan". Zero gives no text, which leaves the note out.
QString untakenNote(int64_t untaken) {
    if (untaken == 0) return {};
    return QString{
        "%1 turno%2 válido%2 del rango no se liquida%3 por su tipo de programación "
        "(solo se liquidan los tipos 1 y 3)."}
        .arg(untaken)
        .arg(untaken == 1 ? "" : "s")
        .arg(untaken == 1 ? "" : "n");
}

// The context and the note are kept by reference in the bands, so both must outlive the design.
report::Design<Line> design(const Context& ctx, const QString& note) {
    // Static, so the bands can use the columns without capturing them.
    static const report::Columns columns{
        {"Concepto", 900}, {"Descripción", 4000}, {"Líneas", 900, "@n6"}, {"Horas", 1200, "@n-10.1"}};
    const auto paper = report::Paper::letter();
    const Glo& glo = ctx.glo;
    const auto pageHeader = [&ctx, &glo, paper](const Line&) {
        const core::Heading heading{
            .title = "Liquidación de Turnos",
            .reference = "Ref - Qarvr:RptPTLQ",
            .subtitles = {"Nomina : " + glo.tipo_nom + " " + glo.clase_nom + "  Periodo : " + glo.ano + " " +
                              glo.mes + " " + glo.prd,
                          "Del : " + dotted(glo.f_inicial) + " Al : " + dotted(glo.f_final)}};
        return core::pageHeading(ctx, paper, heading).rule().boldLine(columns.headings()).rule();
    };
    const auto employeeHeader = [](const Line& line) {
        return Band{}.gap(40).boldLine({columns.across(0, 3, line.empleado + "  " + line.nombre)});
    };
    // The totals are found by position: 0 is the lines and 1 the hours, as listed in sums below. A
    // change of order there must be made here and in the summary.
    const auto employeeFooter = [](const Line&, const report::Totals& group, const report::Totals&) {
        return Band{}.line(columns.totals("Total empleado", 2, {group[0], group[1]})).gap(20);
    };
    const auto detail = [](const Line& line) {
        return Band{}.line(columns.cells({line.concepto, line.descripcion, line.lineas, line.horas}));
    };
    // The note is looked at when this band is made, by which time the job has filled it.
    const auto summary = [&note](const report::Totals& running) {
        Band band;
        band.rule().boldLine(columns.totals("Total general", 2, {running[0], running[1]}));
        if (!note.isEmpty()) band.gap(80).line({columns.across(0, 3, note)});
        return band;
    };
    return {.paper = paper,
            .pageHeader = pageHeader,
            .breaks = {{.key = [](const Line& line) { return line.empleado; },
                        .header = employeeHeader,
                        .footer = employeeFooter}},
            .detail = detail,
            .sums = {[](const Line& line) { return double(line.lineas); },
                     [](const Line& line) { return line.horas; }},
            .summary = summary};
}

// The values follow the order of fileHeader in rptLiquidation. Hours are rounded here, after
// summing, to the one decimal that the printed column shows: 10.46 goes out as 10.5.
QStringList fileLine(const Line& line) {
    return {line.empleado,
            line.nombre,
            line.concepto,
            line.descripcion,
            QString::number(line.lineas),
            plain(roundTo(line.horas, 1))};
}

}  // namespace

Outcome rptLiquidation(Context& ctx, bool fromShiftRecords) {
    // Declared ahead of the job, which fills it, and of the design, which refers to it; it must
    // stay alive until runReport returns.
    QString note;
    const auto job = [&](const core::Print<Line>& print) {
        const Found found = readLines(ctx, fromShiftRecords);
        note = untakenNote(found.untaken);
        // All lines are already in memory, so the pace knows the total from the start and advances
        // one step for each.
        core::Pace pace{ctx, std::ssize(found.lines)};
        for (const Line& line : found.lines) {
            pace.step();
            print(line);
        }
        return Outcome::Done;
    };
    const core::Report<Line> report{
        .identity = {.tag = "Qarvr:RptPTLQ",
                     .title = "Liquidación de Turnos",
                     .pageListLine = "#REPORT,AT(250,1250,8000,9000),PAPER(PAPER:LETTER)#DETAIL,AT(,,,167)"},
        .design = design(ctx, note),
        .fileHeader = {"Empleado", "Nombre", "Concepto", "Descripcion", "Lineas", "Horas"},
        .fileLine = fileLine,
    };
    // The job runs inside this call, so the reading of the data and the note happen after the
    // design was built.
    return core::runReport(ctx, report, job);
}

}  // namespace qarv::suite
