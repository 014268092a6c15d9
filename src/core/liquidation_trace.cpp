#include "core/liquidation_trace.h"

#include "platform/db/sql.h"
#include "platform/values/decimal.h"
#include "platform/values/picture.h"

namespace qarv::core {
namespace {

using db::fnSqlFmt;

}  // namespace

// The statement that gives the day's records of one employee; the run reads them for many at once.
void LiquidationTrace::dayStatement(const QString& employee, Date day) const {
    if (!on()) return;
    add(" SELECT * FROM PTUD  WHERE EMPLEADO = " + fnSqlFmt(clip(employee)) +
        " AND  HORA_ENTRADA >= " + fnSqlFmt(yyyymmdd(day)) + " AND HORA_ENTRADA < " +
        fnSqlFmt(yyyymmdd(day + 1)) + " AND TIPO_PGR IN (1,3) AND ESTADO = 1");
}

void LiquidationTrace::noSchedule(const QString& employee) const {
    if (on()) add("Horario de  " + clip(employee) + " No encontrado ");
}

void LiquidationTrace::pair(const QString& nombre, const QString& apellido, Date day) const {
    if (on()) add("Empleado " + clip(nombre) + " " + clip(apellido) + " Fecha " + slashed(day));
}

void LiquidationTrace::piece(const Piece& piece) const {
    if (on()) add("Horas desde   " + hhmm(piece.from) + " hasta " + hhmm(piece.to));
}

void LiquidationTrace::noDayClass(Date date) const {
    if (on()) add("Clase de dia para el " + fnSqlFmt(slashed(date)) + " No definido ");
}

QString LiquidationTrace::noConceptLine(const QString& clase, const QString& concepto,
                                        const QString& horario) {
    return "Configuracion de " + clase + " Para concepto  " + concepto + "  del horario " + horario +
           " No encontrado ";
}

void LiquidationTrace::scheduleConcept(const QString& concepto, const QString& horario, const QString& clase,
                                       Time start, Time end) const {
    if (on())
        add("calcular horas concepto  " + concepto + " horario " + horario + " QHCP:CLASE_DIA " + clase +
            " QHCP:H_INI " + hhmm(start) + " QHCP:H_FIN " + hhmm(end));
}

void LiquidationTrace::outsideRange(const QString& concepto, Time start, Time end) const {
    if (on()) add("Sale concepto " + concepto + " por rango de horas " + hhmm(start) + " - " + hhmm(end));
}

void LiquidationTrace::acrossMidnight() const {
    if (on()) add("HORARIO CAMBIA DE DIA");
}

void LiquidationTrace::measured(const QString& concepto, const QString& horario, const QString& clase,
                                Date date, const Measure& measure, double accumulated) const {
    if (!on() || !measure.clipped) return;
    add("Concepto " + concepto + " Horario " + horario + " Clase_dia " + clase + " horas desde " +
        slashed(date) + " " + hhmm(measure.clipped->first) + " hasta " + slashed(date) + " " +
        hhmm(measure.clipped->second) + " Horas Acumuladas  " + plain(accumulated));
}

void LiquidationTrace::compensated(const QString& concepto, const QString& basic, Date date) const {
    if (on())
        add(" Cambio por Compensatorio el cpto " + concepto + " por " + basic + " el dia " + slashed(date));
}

void LiquidationTrace::added(const QString& employee, const Line& line, double horas) const {
    if (on())
        add("AGREGO  QHRS " + clip(employee) + " QHRS:CONCEPTO " + line.concepto + " QHRS:FECHA " +
            slashed(line.fecha) + " LOC:HORAS " + plain(horas) + " HORAS  " + plain(line.horas));
}

void LiquidationTrace::capped(const Closing& closing) const {
    if (on())
        add("Excede basico acumulado " + plain(closing.excedeBas) + " Loc:totalbasico " +
            plain(closing.totalBasico));
}

void LiquidationTrace::totals(const QString& basic, const Closing& closing, double hrsCpr) const {
    if (on())
        add("UPPER(CLIP(VSY:CPTO_BAS)) " + basic + " Total Básico  " + plain(closing.totalBasico) +
            " loc:hrsCPR " + plain(hrsCpr) + " loc:totalextras " + plain(closing.totalExtras) +
            " Loc:excedebas " + plain(closing.excedeBas));
}

void LiquidationTrace::otherLine(const Line& line) const {
    if (on())
        add("QHRS:CONCEPTO  " + line.concepto + " Loc:verbasico " + QString{" "} + " QHRS:FECHA " +
            slashed(line.fecha) + " QHRS:HORAS " + plain(line.horas));
}

}  // namespace qarv::core
