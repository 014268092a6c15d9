/*
 * Describes one report as data and hands it to a shared runner. rptNvnCasino fills a NoveltyReport
 * from the global parameters: the SQL selection, an optional filter by concept, the printed
 * columns and the exported ones. The two row builders go along as functions, and each must return
 * its values in the order of its column list. The query behind the filter runs while the
 * description is being built, before the runner starts.
 */
#include "novelties/canteen_report.h"

#include "novelties/novelty_report.h"

namespace qarv::novelties {
namespace {

// "1" keeps the concepts outside the canteen grouping, "2" those in it, anything else every concept.
std::function<bool(const Nvn&)> noveltyType(Context& ctx) {
    const QString tipo = clip(ctx.glo.tipoNvn).toUpper();
    if (tipo != "1" && tipo != "2") return {};
    // Shared because the returned function outlives this call and std::function copies its target:
    // the copies then refer to one set.
    auto grouped = std::make_shared<CodeSet>();
    // If the grouping has no concepts the set stays empty, and then "2" keeps no novelty while "1"
    // keeps them all.
    db::Select<Cad>{ctx.db}
        .where("AGRUPACION = ?", cut(clip(ctx.glo.agrupacion), 4))
        .each([&](const Cad& cad) { grouped->insert(cad.concepto); });
    const bool inGroup = tipo == "2";
    // With "1", inGroup is false, so a concept in the set gives true == false and is dropped; with
    // "2" it gives true == true and stays.
    return [grouped, inGroup](const Nvn& nvn) { return grouped->contains(nvn.concepto) == inGroup; };
}

// Year, month and period share the second column: 2024, 01 and 02 give "2024 01 02", ten
// characters of the twelve that its picture takes.
std::vector<Value> detail(const NoveltyLine& line) {
    const Nvn& nvn = line.nvn;
    return {nvn.envio,    clip(nvn.ano) + " " + clip(nvn.mes) + " " + clip(nvn.periodo),
            nvn.concepto, line.descripcion,
            nvn.horas,    nvn.valor,
            nvn.f_novedad};
}

// The values pair by position with exportColumns, so one added or moved here needs the same change
// there.
std::vector<Value> exportRow(const NoveltyLine& line) {
    const Nvn& nvn = line.nvn;
    return {line.breakValue.camrpmto,
            line.breakValue.rpmto,
            line.breakValue.descpmto,
            nvn.empleado,
            line.apenmb,
            nvn.envio,
            nvn.ano,
            nvn.mes,
            nvn.periodo,
            nvn.concepto,
            line.descripcion,
            nvn.horas,
            nvn.valor,
            nvn.f_novedad};
}

}  // namespace

Outcome rptNvnCasino(Context& ctx) {
    const Glo& glo = ctx.glo;
    // hoursColumn and dateIndex count from zero along the values of detail: 4 is horas and 6 is
    // f_novedad, so reordering the columns means changing both. The selection includes both end
    // dates.
    const NoveltyReport kind{
        .identity =
            {.tag = "Qarv:RptNVNCasino",
             .title = "Informe de  Novedades de Casino",
             .pageListLine =
                 "#REPORT,AT(229,1979,8219,8292),PAPER(PAPER:USER,11000,11000)#DETAIL,AT(21,21,8240,167)"},
        .title = "Informe de  Novedades de Casino",
        .reference = "Ref -Qarv:RptNVNCasino",
        .selection = db::Sql{"NVN.ENVIO = ? AND NVN.F_NOVEDAD >= ? AND NVN.F_NOVEDAD <= ?", glo.envio,
                             glo.f_i, glo.f_f},
        .orderBeforeEmployee = true,
        .breaksByClassification = true,
        .keeps = noveltyType(ctx),
        // A heading spans the columns without one that follow it.
        .columns = {{"Envio Periodo", 450, "@s2"},
                    {"", 950, "@s12"},
                    {"Concepto", 700, "@s4"},
                    {"", 3850, "@s35"},
                    {"Horas", 1000, "@n-7.2b"},
                    {"Valor", 1650, "@n-15.2b"},
                    {"Período", 1600, "@d6."}},
        .hoursColumn = 4,
        .dateIndex = 6,
        .detail = detail,
        .exportColumns = {{"CAMRPMTO", "@S20"},
                          {"RPMTO", "@S20"},
                          {"DESCPMTO", "@S20"},
                          {"EMPLEADO", "@s20"},
                          {"Apellidos Nombre", "@s45"},
                          {"Envio", "@s2"},
                          {"Año", "@s4"},
                          {"Mes", "@s2"},
                          {"Periodo", "@s2"},
                          {"CONCEPTO", "@s4"},
                          {"Desripcion", "@s60"},
                          {"HORAS", "@n9.2"},
                          {"VALOR", "@n13.2"},
                          {"FECHA DEL PERIODO DE LIQUIDACIóN", "@d6."}},
        .exportRow = exportRow,
    };
    return runNoveltyReport(ctx, kind);
}

}  // namespace qarv::novelties
