#include "novelties/generator.h"

#include "core/errors.h"
#include "core/hours.h"

namespace qarv::novelties {

void grabaNvn(Context& ctx, db::Transaction& tx, Nvn& nvn) {
    nvn.period() = ctx.glo.period();
    nvn.envio = ctx.glo.envio;
    // The payroll takes one blank for "no operation".
    if (isBlank(nvn.operacion)) nvn.operacion = QStringLiteral(" ");
    tx.add(nvn);
    ++ctx.glo.numero;
    ctx.glo.horas += nvn.horas;
    ctx.glo.valores += nvn.valor;
}

db::Select<Ptud> Generation::workedPairs(const db::Sql& ofEmployees) const {
    return db::Select<Ptud>{ctx.db}
        .only("EMPLEADO, FCH_PRG, MANUAL, HORA_ENTRADA_LQ, HORA_SALIDA_LQ, " + orgColumns())
        .where(ofEmployees)
        .where("PTUD.ESTADO = 1 AND PTUD.HORA_ENTRADA IS NOT NULL");
}

db::Sql Generation::ofPayroll(const QString& table) const {
    return db::Sql{table + ".EMPLEADO IN (SELECT EMP.EMPLEADO FROM " + ctx.db.source(db::tableOf<Emp>()) +
                       " WHERE EMP.TIPO_NOM = ? AND EMP.CLASE_NOM = ?)",
                   period.tipo_nom, period.clase_nom};
}

void Generation::write(Nvn& nvn) {
    nvn.numero = ++written;
    nvn.mes_contable = period.mes_contable;
    grabaNvn(ctx, tx, nvn);
}

Generator fromShiftRecords(Context& ctx, std::function<void(Generation&)> body) {
    return [&ctx, body = std::move(body)](db::Transaction& tx) -> Notices {
        const int64_t shiftRecords = db::Select<Ptud>{ctx.db}.count();
        if (shiftRecords == 0) return {{"NO HAY LIQUIDACION DE TIEMPOS DISPONIBLES", "ATENCION", Icon::Stop}};

        const Glo& glo = ctx.glo;
        const auto period = fetchPeriod(ctx.db, glo.period());
        Generation run{ctx, tx, period.value_or(Cpr{}), db::fetch<Tnm>(ctx.db, glo.tipo_nom), shiftRecords};
        ctx.glo.treg = 0;
        if (period)
            body(run);
        else
            run.tell(QString{"Periodo %1 %2 %3 no definido para la Nomina %4 %5"}.arg(
                clip(glo.ano), clip(glo.mes), clip(glo.prd), clip(glo.tipo_nom), clip(glo.clase_nom)));
        if (run.written == 0) run.tell("Novedades de Tiempos no generadas");
        return run.notices;
    };
}

bool writesHoursAndMinutes(Context& ctx) {
    return sameCode(
        ctx.dvlq.leerVsv({"qarv:HorasMinutos", "Mostrar las Horas Totales en horas y Minutos S/N", "N"}),
        "S");
}

std::optional<double> hoursOfPair(Instant entry, Instant exit, bool asHoursAndMinutes) {
    if (!entry != !exit) return std::nullopt;
    const double hours = static_cast<double>(exit - entry) / ticksPerHour;
    return asHoursAndMinutes ? core::hoursAndMinutes(hours) : hours;
}

QString orgColumns() {
    return QString{OrgCodes::columnNames}.toUpper();
}

Stop generationStop(const db::Error& error) {
    const auto withStatement = [&](const char* where) { return core::namedStop(where)(error); };
    if (error.addingTo("NVN")) return Stop{error.text() + " ADD(NVN) " + error.driverMessage};
    if (error.table == u"PTUD") return withStatement(" PTUD ");
    if (error.table == u"PTLQ") return withStatement(" Buscando PTLQ ");
    if (error.table == u"MLQ" || error.table == u"EMPM") return withStatement(" ");
    return core::errorStop(error);
}

}  // namespace qarv::novelties
