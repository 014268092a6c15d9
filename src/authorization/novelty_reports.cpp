/*
 * Describes two listings of novelties as `NoveltyReport` values and hands each to
 * `runNoveltyReport`. `authorisationReport` supplies what they share, including the export layout,
 * and each entry point then adds its printed columns and a `detail` function that turns a line
 * into values. Values meet columns by position alone, so column lists, index fields and returned
 * vectors have to change together. The payroll, the dates and the wildcard grouping are taken from
 * `ctx.glo`, which must be filled before the call.
 */
#include "authorization/novelty_reports.h"

#include "novelties/novelty_report.h"

namespace qarv::authorization {
namespace {

using novelties::NoveltyLine;
using novelties::NoveltyReport;

constexpr auto signature = "_______________________";

// For ano 2024, mes 03 and periodo 01 this gives "2024 03 01", ten characters, which fits the @s12
// column that prints it.
QString periodOf(const Nvn& nvn) {
    return clip(nvn.ano) + " " + clip(nvn.mes) + " " + clip(nvn.periodo);
}

// Thirteen values in the order of `exportColumns`: `remision`, for one, comes seventh and so lands
// under "Anterior".
std::vector<Value> exportRow(const NoveltyLine& line) {
    const Nvn& nvn = line.nvn;
    return {nvn.empleado, line.apenmb,      nvn.envio, nvn.ano,   nvn.mes,     nvn.periodo, nvn.remision,
            nvn.concepto, line.descripcion, nvn.horas, nvn.valor, nvn.f_p_liq, nvn.ccosto};
}

// Arguments bind to the question marks by position, so the four keep this order, and a condition
// appended later brings its own arguments after them.
db::Sql payrollAndDates(const Glo& glo) {
    return {"NVN.TIPO_NOM = ? AND NVN.CLASE_NOM = ? AND NVN.F_P_LIQ >= ? AND NVN.F_P_LIQ <= ?", glo.tipo_nom,
            glo.clase_nom, glo.f_i, glo.f_f};
}

// What the two reports share; each gives its title, selection and columns.
NoveltyReport authorisationReport(const QString& tag, const QString& title, db::Sql selection) {
    return {
        .identity =
            {.tag = tag,
             .title = title,
             .pageListLine =
                 "#REPORT,AT(229,1979,8219,8292),PAPER(PAPER:USER,11000,11000)#DETAIL,AT(21,21,8240,167)"},
        .title = title,
        .reference = "Ref - " + tag,
        .selection = std::move(selection),
        .date = &Nvn::f_p_liq,
        .dateColumn = "F_P_LIQ",
        .hidesSystemStamp = true,
        .exportColumns = {{"EMPLEADO", "@s20"},
                          {"Apellidos Nombre", "@s45"},
                          {"Envio", "@s2"},
                          {"Año", "@s4"},
                          {"Mes", "@s2"},
                          {"Periodo", "@s2"},
                          {"Anterior", "@s20"},
                          {"CONCEPTO", "@s4"},
                          {"Desripcion", "@s60"},
                          {"HORAS", "@n9.2"},
                          {"VALOR", "@n13.2"},
                          {"FECHA DEL PERIODO DE LIQUIDACIóN", "@d6."},
                          {"CENTRO DE COSTO", "@s20"}},
        .exportRow = exportRow,
    };
}

}  // namespace

Outcome rptNvnAutoriza(Context& ctx) {
    // COALESCE makes a null stamp count as an empty one, so both kinds of unstamped row are left
    // out.
    NoveltyReport kind =
        authorisationReport("Qarv:RptNVNautoriza", "Informe de Autorizacion de  Novedades",
                            payrollAndDates(ctx.glo) + " AND COALESCE(NVN.REMISION, '') <> ''");
    // "Envio Periodo" heads the batch and the period, and "Concepto" the code and its description.
    kind.columns = {{"Envio Periodo", 450, "@s2"}, {{}, 850, "@s12"},        {"Anterior", 1700, "@s20"},
                    {"Concepto", 650, "@s4"},      {{}, 2500, "@s35"},       {"Horas", 800, "@n-7.2b"},
                    {"Valor", 1450, "@n-15.2b"},   {"Período", 900, "@d6."}, {"Ubicacion", 900, "@s20"}};
    // Both indexes count from zero: 5 is "Horas" and 7 is "Período".
    kind.hoursColumn = 5;
    kind.dateIndex = 7;
    kind.detail = [](const NoveltyLine& line) -> std::vector<Value> {
        const Nvn& nvn = line.nvn;
        return {nvn.envio, periodOf(nvn), nvn.remision, nvn.concepto, line.descripcion,
                nvn.horas, nvn.valor,     nvn.f_p_liq,  nvn.ubicacion};
    };
    return novelties::runNoveltyReport(ctx, kind);
}

Outcome rptNvnPorAutorizar(Context& ctx) {
    // The reverse test on the stamp, narrowed to the concepts that CAD lists under the grouping.
    // Its one argument becomes the fifth of the whole selection.
    const db::Sql wildcards{
        " AND COALESCE(NVN.REMISION, '') = ''"
        " AND NVN.CONCEPTO IN (SELECT CONCEPTO FROM CAD WHERE CAD.AGRUPACION = ?)",
        ctx.glo.agrComodines};
    NoveltyReport kind = authorisationReport("Qarv:RptNVNporautorizar", "Informe de  Novedades por Autorizar",
                                             payrollAndDates(ctx.glo) + wildcards);
    // Replaces the shared reference, which has a space after the hyphen.
    kind.reference = "Ref -Qarv:RptNVNporautorizar";
    kind.columns = {{"Envio Periodo", 450, "@s2"}, {{}, 800, "@s12"},
                    {"Concepto", 650, "@s4"},      {{}, 2600, "@s35"},
                    {"Horas", 800, "@n-7.2b"},     {"Valor", 1450, "@n-15.2b"},
                    {"Período", 900, "@d6."},      {"Ubicacion", 1050, "@s20"},
                    {"Firma", 1500, "@s23"}};
    // With no "Anterior" column here, hours and date each stand one place earlier than in the
    // other report.
    kind.hoursColumn = 4;
    kind.dateIndex = 6;
    kind.detail = [](const NoveltyLine& line) -> std::vector<Value> {
        const Nvn& nvn = line.nvn;
        // The last value is the same for each row: a ruled line under "Firma" to sign on.
        return {nvn.envio, periodOf(nvn), nvn.concepto,  line.descripcion,  nvn.horas,
                nvn.valor, nvn.f_p_liq,   nvn.ubicacion, QString{signature}};
    };
    return novelties::runNoveltyReport(ctx, kind);
}

}  // namespace qarv::authorization
