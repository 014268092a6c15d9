/*
 * Works out what is put up for review: configuration settings and the selected payroll in
 * `ctx.glo` become an open period, an SQL condition on employees and a test on single novelties.
 */
#include "authorization/review.h"

#include "authorization/stamp.h"

namespace qarv::authorization {
namespace {

bool hidesRetired(Context& ctx) {
    // The user's own setting, "EmpRetU1" for user U1, is read only when the general one is not
    // blank. An S there hides retired employees.
    if (isBlank(ctx.dvlq.leerVsv({"EmpRet", "Ver Empleados Retirados por Condicion del Usuario "})))
        return false;
    const Setting ofUser{"EmpRet" + clip(ctx.glo.usuario),
                         "Verifica si el Usuario Ve o No  Empleados Retirados ", "S"};
    return sameCode(cut(ctx.dvlq.leerVsv(ofUser), 4), "S");
}

}  // namespace

void readWildcardGrouping(Context& ctx) {
    ctx.glo.agrComodines =
        ctx.dvlq.leerVsv({"Qarv:AgrComodines", "Agrupacion de Conceptos Comodines", "AGCD"});
}

QString readTimeBatch(db::Connection& db) {
    return db::fetch<Vsy>(db).value_or(Vsy{}).envio_tiempos;
}

// The descending order puts the newest first: with 2024/12/02 and 2025/01/01 both open, the latter
// is taken.
std::optional<Cpr> latestOpenPeriod(Context& ctx) {
    return db::Select<Cpr>{ctx.db}
        .where("TIPO_NOM = ? AND CLASE_NOM = ?", ctx.glo.tipo_nom, ctx.glo.clase_nom)
        .where("COALESCE(ESTADO, '') = '' AND COALESCE(TIPOPERIODO, '') = ''")
        .orderBy("ANO DESC, MES DESC, PERIODO DESC")
        .first();
}

db::Sql reviewedEmployees(Context& ctx) {
    // Each added piece of text carries its own argument, so placeholders and values stay in step
    // whichever settings apply.
    db::Sql condition{"TIPO_NOM = ? AND CLASE_NOM = ?", ctx.glo.tipo_nom, ctx.glo.clase_nom};
    if (toNumber(ctx.dvlq.leerVsv({"EmpXCia", "Empleados por Compania", "0", "Numerica"})) != 0)
        condition += {" AND CDGCIA = ?", ctx.glo.compania};
    if (hidesRetired(ctx)) condition += " AND COALESCE(ESTADO, '') = ''";
    return condition;
}

bool PendingScope::lists(const Nvn& nvn) const {
    // This test must come first: the withholding mark is not blank, so `isPending` is false for it
    // and the next line would list the row as authorised.
    if (isWithheld(nvn)) return false;
    if (!isPending(nvn)) return true;
    return sameCode(nvn.envio, envio) && concepts.contains(nvn.concepto) && dates.contains(nvn.f_p_liq);
}

}  // namespace qarv::authorization
