/*
 * Lists on screen and prints the novelties of one payroll batch, which the period and envio held
 * in ctx.glo select. Both entry points take their condition and their title text from the same
 * helpers, so the screen and the paper cover the same rows. The list looks up names and
 * descriptions as its columns ask for them, while the report loads them beforehand and passes
 * complete lines to the page design and the file export.
 */
#include "suite/dvnom/batch_views.h"

#include "core/pace.h"
#include "core/report_frame.h"
#include "platform/values/decimal.h"
#include "suite/selector.h"

namespace qarv::suite {
namespace {

using report::Band;
using report::Totals;

// The shipment is added to the condition of the period with its value bound, so both parts travel
// as one statement piece.
db::Sql ofBatch(const Glo& glo) {
    return glo.period().condition() + db::Sql{" AND ENVIO = ?", glo.envio};
}

QString batchName(const Glo& glo) {
    return QString{"Nómina %1 %2 - Periodo %3 %4 %5 - Envío %6"}.arg(clip(glo.tipo_nom), clip(glo.clase_nom),
                                                                     clip(glo.ano), clip(glo.mes),
                                                                     clip(glo.prd), clip(glo.envio));
}

// One row of the report with its name and description already resolved. printBatch fills it by
// position, so a change in the order of the fields must be made there too.
struct Line {
    QString empleado, nombre, concepto, descripcion;
    Date fecha;
    QString ccosto, remision;
    double horas = 0, valor = 0;
};

report::Design<Line> design(const Context& ctx) {
    // Static, so the lambdas below can use it without capturing it, and it outlives this call.
    static const report::Columns columns{
        {"Concepto", 700},      {"Descripción", 2100},     {"Fecha", 800, "@d6."},     {"C. Costo", 750},
        {"Autorización", 1400}, {"Horas", 750, "@n-12.2"}, {"Valor", 1200, "@n-18.2"},
    };
    const auto paper = report::Paper::letter();
    // Keeps a reference to the context, which must live as long as the design is in use.
    const auto pageHeader = [&ctx, paper](const Line&) {
        const core::Heading heading{.title = "Novedades Generadas",
                                    .reference = "Ref - Nom:RptNVN",
                                    .subtitles = {batchName(ctx.glo)}};
        return core::pageHeading(ctx, paper, heading).rule().boldLine(columns.headings()).rule();
    };
    const auto employeeHeader = [](const Line& line) {
        return Band{}.gap(40).boldLine({columns.across(0, 6, line.empleado + "  " + line.nombre)});
    };
    const auto detail = [](const Line& line) {
        return Band{}.line(columns.cells({line.concepto, line.descripcion, line.fecha, line.ccosto,
                                          line.remision, line.horas, line.valor}));
    };
    const auto total = [](const QString& label, const Totals& sums) {
        // The label takes the room of the five columns before Horas. The sums follow the order
        // given in .sums, so 0 is hours and 1 is value.
        return Band{}.boldLine(columns.totals(label, 5, {sums[0], sums[1]}));
    };
    const auto employeeFooter = [total](const Line&, const Totals& sums, const Totals&) {
        return total("Total empleado", sums);
    };
    // The break on empleado relies on rows that arrive grouped by employee, which the order in
    // printBatch ensures; otherwise one employee would get several headers and partial totals.
    return {.paper = paper,
            .pageHeader = pageHeader,
            .breaks = {{.key = &Line::empleado, .header = employeeHeader, .footer = employeeFooter}},
            .detail = detail,
            .sums = {&Line::horas, &Line::valor},
            .summary = [total](const Totals& sums) { return Band{}.rule().add(total("Total envío", sums)); }};
}

// The nine values must keep the order of fileHeader in printBatch. The employee is repeated on
// each line, as the file has no group headers to carry it. Amounts are rounded to two decimals, so
// 7.456 becomes 7.46.
QStringList fileLine(const Line& line) {
    return {line.empleado,
            line.nombre,
            line.concepto,
            line.descripcion,
            dotted(line.fecha),
            line.ccosto,
            line.remision,
            plain(roundTo(line.horas, 2)),
            plain(roundTo(line.valor, 2))};
}

}  // namespace

void listBatch(Context& ctx) {
    // An employee that is not found yields a blank record, so the row still shows, with the name
    // of an empty Emp.
    const auto name = [&](const Nvn& nvn) {
        return db::fetch<Emp>(ctx.db, nvn.empleado).value_or(Emp{}).fullName();
    };
    const auto description = [&](const Nvn& nvn) {
        return db::fetch<Cpt>(ctx.db, nvn.concepto).value_or(Cpt{}).descripcion;
    };
    const auto columns = [&](ui::ListOf<Nvn>& list) {
        list.column("Número", &Nvn::numero, "@n_6")
            .column("Empleado", &Nvn::empleado, "@s12")
            .column("Nombre", name, "@s30")
            .column("Concepto", &Nvn::concepto)
            .column("Descripción", description, "@s25")
            .column("Fecha", &Nvn::f_p_liq)
            .column("Horas", &Nvn::horas, "@n-9.2")
            .column("Valor", &Nvn::valor)
            .column("Autorización", &Nvn::remision);
    };
    // Opened for viewing, so the result of the selection is not used.
    select<Nvn>(ctx, Request::View,
                {.title = "Novedades: " + batchName(ctx.glo),
                 .columns = columns,
                 .searched = {"EMPLEADO", "CONCEPTO"},
                 .filter = ofBatch(ctx.glo),
                 .order = "NUMERO",
                 .width = 1180},
                {});
}

Outcome printBatch(Context& ctx) {
    const core::Report<Line> report{
        .identity = {.tag = "Nom:RptNVN", .title = "Novedades Generadas", .pageListLine = "#REPORT"},
        .design = design(ctx),
        .fileHeader = {"Empleado", "Nombre", "Concepto", "Descripcion", "Fecha", "Centro de Costo",
                       "Autorizacion", "Horas", "Valor"},
        .fileLine = fileLine,
    };
    return core::runReport(ctx, report, [&](const core::Print<Line>& print) {
        // Names and concepts are loaded once, before the novelties, so that a long batch does not
        // need two more queries for each row.
        CodeMap<QString> names;
        db::Select<Emp>{ctx.db}.only("EMPLEADO, APELLIDO, NOMBRE").each([&](const Emp& emp) {
            names[emp.empleado] = emp.fullName();
        });
        CodeMap<Cpt> concepts = db::Select<Cpt>{ctx.db}.by(&Cpt::concepto);
        // The fields named here are those that the line below uses; a new column in the report
        // must be added here as well. CNSNVN comes last in the order to settle ties between rows
        // of the same employee, concept and date.
        const auto novelties = db::Select<Nvn>{ctx.db}
                                   .only("EMPLEADO, CONCEPTO, F_P_LIQ, CCOSTO, REMISION, HORAS, VALOR")
                                   .where(ofBatch(ctx.glo))
                                   .orderBy("EMPLEADO, CONCEPTO, F_P_LIQ, CNSNVN");
        // The count is taken before the rows are read, to give the pace its total; each row then
        // makes one step.
        core::Pace pace{ctx, novelties.count()};
        novelties.each([&](const Nvn& nvn) {
            pace.step();
            // A code missing from either map gets a blank entry from the lookup, so its novelty is
            // still printed and still counts in the totals.
            print({nvn.empleado, names[nvn.empleado], nvn.concepto, concepts[nvn.concepto].descripcion,
                   nvn.f_p_liq, nvn.ccosto, nvn.remision, nvn.horas, nvn.valor});
        });
        return Outcome::Done;
    });
}

}  // namespace qarv::suite
