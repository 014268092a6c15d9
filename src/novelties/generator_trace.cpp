#include "novelties/generator_trace.h"

#include "platform/values/decimal.h"
#include "platform/values/picture.h"

namespace qarv::novelties {
namespace {

using db::fnSqlFmt;

QString pairText(Date date, Instant entry, Instant exit, double hours, const QString& manual) {
    return " Para el " + dotted(date) + " DEL " + hhmm(entry.time) + " AL " + hhmm(exit.time) +
           " HORAS DEL DIA " + plain(hours) + " PTUD:MANUAL " + manual;
}

QString datesText(DateRange dates) {
    return " FchIniMes$ " + dotted(dates.from) + " FchFinMes$ " + dotted(dates.to);
}

QString amountsText(const Accumulated& entry) {
    return " QNVN:OPERACION " + QString{entry.fromLiquidation ? "" : " "} + " QNVN:horas " +
           plain(entry.horas) + " QNVN:Valor " + plain(entry.valor);
}

}  // namespace

void HeldLines::release(TraceLog& log) {
    // Each block holds its own lines in the order of their records already.
    std::ranges::stable_sort(lines_, {}, [](const Held& held) {
        return std::pair{held.programmed, held.block};
    });
    for (const Held& held : lines_) log.add(held.line);
    lines_ = {};
}

GeneratorTrace::GeneratorTrace(Context& ctx, const QString& debugKey, const QString& description)
    : ctx_(ctx), debug_(toInt32(toNumber(ctx.dvlq.leerVsv({debugKey, description, "0", "Numerica"}))) != 0) {}

void GeneratorTrace::noPayrollTypeForDirect() const {
    add("Empleado de la Nomina " + ctx_.glo.tipo_nom + " sin NOMINA DEFINIDA");
}

void GeneratorTrace::noPayrollTypeForCorrections() const {
    add("no EXISTE  NOMINA DEFINIDA");
}

void GeneratorTrace::noHourlyValue() const {
    add("Nomina " + ctx_.glo.tipo_nom +
        " sin horas por dia o sin dias de salario: no se valora su liquidacion");
}

void GeneratorTrace::incompletePair(const QString& employee, Date date) const {
    add("Empleado " + employee + " sin entrada o sin salida de liquidacion el " + dotted(date));
}

void GeneratorTrace::noSalary(const QString& employee) const {
    add("Empleado " + employee + " sin salario definido");
}

void GeneratorTrace::unknownLiquidatedConcept(const QString& employee, const QString& concepto) const {
    add("  PORPTLQ Empleado " + employee + " Concepto " + concepto + " no definido en CONCEPTOS DE NOMINA ");
}

void GeneratorTrace::noFactor(const QString& employee, const QString& concepto) const {
    add("  PORPTLQ Empleado " + employee + " Concepto " + concepto + " sin factor ");
}

void GeneratorTrace::noSubjectSet(const QString& employee) const {
    add("Empleado " + employee + " sin ASIGNATURAS DEFINIDAS");
}

void GeneratorTrace::emptySubjectSet(const QString& employee, const QString& link) const {
    add("Empleado " + employee + " SIGNATURAS NO ENCONTRADAS " + link);
}

void GeneratorTrace::unknownSubjectConcept(const QString& employee, const QString& concepto) const {
    add("Empleado " + employee + " Concepto No encontrado ASIGNATURAS " + concepto);
}

void GeneratorTrace::noPeriods(DateRange dates) const {
    add({});
    add(" ATENCION DEBE DE REVISAR EL CPR ENTRE LAS FECHAS" + datesText(dates));
    add({});
}

void GeneratorTrace::noCorrectionConcept(const Accumulated& entry) const {
    add("  Empleado " + entry.empleado + " Concepto de correccion no definido para el concepto " +
        entry.concepto);
}

void GeneratorTrace::unknownCorrectionConcept(const Accumulated& entry, const QString& correction) const {
    add("Empleado " + entry.empleado + " Concepto No encontrado  " + correction);
}

QString GeneratorTrace::pairSelection() const {
    return "SELECT * FROM PTUD, EMP  WHERE  PTUD.EMPLEADO = EMP.EMPLEADO AND  EMP.TIPO_NOM = " +
           fnSqlFmt(ctx_.glo.tipo_nom) + " AND  EMP.CLASE_NOM = " + fnSqlFmt(ctx_.glo.clase_nom) +
           " AND  PTUD.ESTADO = '1' AND ";
}

void GeneratorTrace::directSelection(DateRange dates) const {
    if (!debug_) return;
    add(pairSelection() + " PTUD.FCH_PRG  >= " + fnSqlFmt(yyyymmdd(dates.from)) +
        " AND  PTUD.FCH_PRG <= " + fnSqlFmt(yyyymmdd(dates.to)) +
        " AND  PTUD.HORA_ENTRADA IS NOT NULL  ORDER BY PTUD.FCH_PRG,PTUD.EMPLEADO");
}

void GeneratorTrace::directPair(const Ptud& pair, double hours) const {
    if (!debug_) return;
    add(" generacion Directa" +
        pairText(pair.fch_prg.date, pair.hora_entrada_lq, pair.hora_salida_lq, hours, pair.manual) +
        " LOC:TOTHRSB 0 LOC:TOTHRS 0");
}

void GeneratorTrace::correctionSelection() const {
    if (!debug_) return;
    add(pairSelection() + " PTUD.HORA_ENTRADA IS NOT NULL AND  PTUD.MANUAL IN ('3','4') " +
        " ORDER BY PTUD.FCH_PRG,PTUD.EMPLEADO,PTUD.MANUAL");
}

void GeneratorTrace::shiftBegins(const MarkedShift& shift, const Hsl& salary) const {
    if (!debug_) return;
    add("INICIA Empleado " + shift.empleado + " HSL:TPSALARIO " + salary.tpsalario + " Para el " +
        dotted(shift.date) + " PTUD:MANUAL " + shift.manual);
    add({});
}

void GeneratorTrace::shiftEnds(const MarkedShift& shift, const Hsl& salary) const {
    if (!debug_) return;
    add("Fin Empleado " + shift.empleado + " HSL:TPSALARIO " + salary.tpsalario);
    add({});
}

void GeneratorTrace::dayHours(const MarkedShift& shift, double hours) const {
    if (debug_) add(pairText(shift.date, shift.entry, shift.exit, hours, shift.manual));
}

void GeneratorTrace::salaryCheck(const MarkedShift& shift, Date lastChange, const Hsl& current) const {
    if (!debug_) return;
    add(" REVISAR_FAUMENTO emp:empleado " + shift.empleado + " EMP:F_ULT_SALAR " + slashed(lastChange) +
        " LOC:FECHA " + slashed(shift.date) + " LOC:CNSEMPH " + current.cnsemph);
}

void GeneratorTrace::historySelection(const QString& employee) const {
    if (!debug_) return;
    add(" FILTRADO HSL BUSCAR SALARIO CAUSADO  SELECT * FROM HSL  WHERE  HSL.EMPLEADO = " +
        fnSqlFmt(employee) + " ORDER BY  HSL.F_AUMENTO ");
}

void GeneratorTrace::salaryRead(const Hsl& row, Date lastChange, Date found) const {
    if (!debug_) return;
    add(" emp:empleado " + row.empleado + " EMP:F_ULT_SALAR " + slashed(lastChange) + " HSL:F_Aumento " +
        slashed(row.f_aumento) + " Loc:FchUltSlr " + slashed(found));
}

void GeneratorTrace::salaryTaken(const Hsl& row) const {
    if (debug_) add(" HSL:F_Aumento " + slashed(row.f_aumento) + " Loc:FchUltSlr " + slashed(row.f_aumento));
}

void GeneratorTrace::salaryFound(const MarkedShift& shift, Date lastChange, const Hsl& row) const {
    if (!debug_) return;
    add(" BUSCANDO SALARIO Loc:FchUltSlr " + slashed(row.f_aumento));
    add(" emp:empleado " + shift.empleado + "EMP:F_ULT_SALAR " + slashed(lastChange) + " LOC:FECHA " +
        dotted(shift.date) + " NUEVO CNSEMPH " + row.cnsemph);
}

void GeneratorTrace::subjectSelection(const QString& employee, const QString& link) const {
    if (!debug_) return;
    add("SELECT * FROM EMPM  WHERE  EMPM.CNSEMPH = " + fnSqlFmt(link) +
        " AND  EMPM.EMPLEADO = " + fnSqlFmt(employee));
}

void GeneratorTrace::subject(const MarkedShift& shift, const Empm& subject, const Cpt& cpt) const {
    if (!debug_) return;
    add(" ASIGNATURA " + subject.concepto + " CONCEPTO " + cpt.concepto + " LOC:MANUAL " + shift.manual +
        " EMPM:IND_SALARIO " + subject.ind_salario);
}

void GeneratorTrace::subjectValued(const Empm& subject, const Cpt& cpt, double value) const {
    if (!debug_) return;
    add(" Antes de Novedad  loc:concepto " + cpt.concepto + " EMPM:VALOR " + plain(subject.valor) +
        " factor$ " + plain(subject.valor) + " w_Valor " + plain(value));
}

void GeneratorTrace::novedad(const MarkedShift& shift, DateRange dates) const {
    if (!debug_) return;
    add("    NOVEDAD EMP:EMPLEADO " + shift.empleado + " PTUD:FCH_PRG_DATE " + dotted(shift.date) +
        datesText(dates));
}

void GeneratorTrace::liquidationAdded(const Accumulated& entry) const {
    if (!debug_) return;
    add(" ADD QNVN PTLQ QNVN:EMPLEADO " + entry.empleado + " QNVN:CONCETO " + entry.concepto +
        amountsText(entry) + " QNVN:ESTRUCTURA " + estructura(*entry.org));
}

void GeneratorTrace::subjectAdded(const Accumulator::Added& added, double hours, double value) const {
    if (!debug_) return;
    const Accumulated& entry = added.entry;
    add(QString{added.isNew ? " ADD" : " PUT"} + " QNVN QNVN:EMPLEADO " + entry.empleado + " QNVN:CONCEPTO " +
        entry.concepto + amountsText(entry) + " HORASNVN$ " + plain(hours) + " w_Valor " + plain(value) +
        " QNVN:ESTRUCTURA " + estructura(*entry.org));
}

void GeneratorTrace::beforePeriods(DateRange dates) const {
    if (debug_) add(" antes de BUSCARCPR" + datesText(dates));
}

void GeneratorTrace::afterPeriods(DateRange dates, const PeriodSpan& span) const {
    if (!debug_) return;
    add(" Despues de BUSCARCPR" + datesText(dates) + " LOC:PRDINI " + span.prdIni + " LOC:PRDFIN " +
        span.prdFin);
}

void GeneratorTrace::compared(const Accumulated& entry, const QString& correction, const PeriodSpan& span,
                              double liquidated, double paid) const {
    if (!debug_) return;
    const auto selection = [&](const QString& table) {
        const QString period =
            QString{"%1.ANO %2 %1.MES %2 %1.PERIODO"}.arg(table, ctx_.db.dialect().concatenation());
        return "SELECT * FROM " + table + "  WHERE " + table + ".EMPLEADO = " + fnSqlFmt(entry.empleado) +
               " AND " + table + ".CONCEPTO IN (" + fnSqlFmt(entry.concepto) + "," + fnSqlFmt(correction) +
               ")  AND " + period + "  >= " + fnSqlFmt(span.prdIni) + " AND " + period +
               "  <= " + fnSqlFmt(span.prdFin);
    };
    add(selection("MLQ"));
    add("  DESPUES DE VERIFICARMLQ Empleado " + entry.empleado + " horasMLQ$ " + plain(paid) +
        " QNVN:FACTOR " + plain(entry.factor) + " LOC:CPTOSCORR " + correction);
    add(" " + selection("PTLQ"));
    add("  DESPUES DE SUMARPTLQ Empleado " + entry.empleado + " QNVN:horas " + plain(liquidated) +
        " horasMLQ$ " + plain(paid));
}

void GeneratorTrace::written(const Nvn& nvn, double paid, double factor) const {
    if (!debug_) return;
    add(" Despues De Grabar NVN Empleado " + nvn.empleado + " LOC:CPTOSCORR " + nvn.concepto +
        " QNVN:HORAS " + plain(nvn.horas) + " horasMLQ$ " + plain(paid) + " QNVN:Valor " + plain(nvn.valor) +
        " FACTOR$ " + plain(factor));
    add({});
}

}  // namespace qarv::novelties
