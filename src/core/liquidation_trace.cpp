/*
 * Words the trace lines of a liquidation and hands them to the log, or does nothing when no log
 * was given. Each public method checks that first, except the one that only returns a line for a
 * later call. Most lines are chained with % from short pieces and built in one reused buffer.
 * Dates, times, numbers and the current employee come from small caches, which return references
 * that must stay valid until the line is written.
 */
#include "core/liquidation_trace.h"

#include <QStringBuilder>

#include <bit>

#include "platform/db/sql.h"
#include "platform/values/decimal.h"
#include "platform/values/picture.h"

namespace qarv::core {
namespace {

using db::fnSqlFmt;

}  // namespace

// An absent date gets an empty entry first and is filled at once. An unordered_map keeps its
// elements in place when it grows, so a line may hold references to two days.
const QString& LiquidationTrace::slashedDay(Date date) const {
    auto [found, added] = slashed_.try_emplace(date.number());
    if (added) found->second = slashed(date);
    return found->second;
}

// The key is the date's number, as in slashedDay, but this text is quoted for SQL. dayStatement
// holds two of these references at once.
const QString& LiquidationTrace::quotedDay(Date date) const {
    auto [found, added] = quoted_.try_emplace(date.number());
    if (added) found->second = fnSqlFmt(yyyymmdd(date));
    return found->second;
}

const QString& LiquidationTrace::minutes(Time time) const {
    // The key is the minute of the day: 08:30 is 510. An absent time takes -1, so it does not
    // share the entry of 00:00, which is 0.
    auto [found, added] = minutes_.try_emplace(time ? time.sinceMidnight() / ticksPerMinute : -1);
    if (added) found->second = hhmm(time);
    return found->second;
}

const QString& LiquidationTrace::number(double value) const {
    // Keyed by the bits, so a stored text is reused only for exactly the same double; 0.0 and -0.0
    // get an entry each. The reference lasts until write clears the map, after the line has been
    // logged.
    auto [found, added] = numbers_.try_emplace(std::bit_cast<uint64_t>(value));
    if (added) found->second = plain(value);
    return found->second;
}

const QString& LiquidationTrace::quotedEmployee(const QString& employee) const {
    // One employee is kept. The test for an empty text makes the first call fill it even for an
    // empty code, which equals the initial employee_.
    if (employee != employee_ || quotedEmployee_.isEmpty()) {
        employee_ = employee;
        quotedEmployee_ = fnSqlFmt(clip(employee));
    }
    return quotedEmployee_;
}

// The statement that gives the day's records of one employee; the run reads them for many at once.
void LiquidationTrace::dayStatement(const QString& employee, Date day) const {
    // Leaves before any piece is formatted, so a trace that is off adds nothing to the caches.
    if (!on()) return;
    // The range includes the start of the day and excludes that of the next, so an entry at 23:59
    // belongs to the day and one at 24:00 does not.
    write(u" SELECT * FROM PTUD  WHERE EMPLEADO = " % quotedEmployee(employee) % u" AND  HORA_ENTRADA >= " %
          quotedDay(day) % u" AND HORA_ENTRADA < " % quotedDay(day + 1) %
          u" AND TIPO_PGR IN (1,3) AND ESTADO = 1");
}

void LiquidationTrace::noSchedule(const QString& employee) const {
    if (on()) add("Horario de  " + clip(employee) + " No encontrado ");
}

void LiquidationTrace::pair(const QString& nombre, const QString& apellido, Date day) const {
    if (on()) write(u"Empleado " % clip(nombre) % u" " % clip(apellido) % u" Fecha " % slashedDay(day));
}

void LiquidationTrace::piece(const Piece& piece) const {
    if (on()) write(u"Horas desde   " % minutes(piece.from) % u" hasta " % minutes(piece.to));
}

void LiquidationTrace::noDayClass(Date date) const {
    if (on()) add("Clase de dia para el " + fnSqlFmt(slashedDay(date)) + " No definido ");
}

// Does not ask whether the trace is on; noConcept does that when the finished line is given to it.
QString LiquidationTrace::noConceptLine(const QString& clase, const QString& concepto,
                                        const QString& horario) {
    return u"Configuracion de " % clase % u" Para concepto  " % concepto % u"  del horario " % horario %
           u" No encontrado ";
}

void LiquidationTrace::scheduleConcept(const QString& concepto, const QString& horario, const QString& clase,
                                       Time start, Time end) const {
    if (on())
        write(u"calcular horas concepto  " % concepto % u" horario " % horario % u" QHCP:CLASE_DIA " % clase %
              u" QHCP:H_INI " % minutes(start) % u" QHCP:H_FIN " % minutes(end));
}

void LiquidationTrace::outsideRange(const QString& concepto, Time start, Time end) const {
    if (on())
        write(u"Sale concepto " % concepto % u" por rango de horas " % minutes(start) % u" - " %
              minutes(end));
}

void LiquidationTrace::acrossMidnight() const {
    static const QString line = QStringLiteral("HORARIO CAMBIA DE DIA");
    if (on()) add(line);
}

void LiquidationTrace::measured(const QString& concepto, const QString& horario, const QString& clase,
                                Date date, const Measure& measure, double accumulated) const {
    // A measure that took nothing of the piece has no times to print, so it leaves no trace line
    // although it still becomes a line of hours.
    if (!on() || !measure.clipped) return;
    // The hours printed are the accumulated ones that the caller passes, not those of this
    // measure.
    write(u"Concepto " % concepto % u" Horario " % horario % u" Clase_dia " % clase % u" horas desde " %
          slashedDay(date) % u" " % minutes(measure.clipped->first) % u" hasta " % slashedDay(date) % u" " %
          minutes(measure.clipped->second) % u" Horas Acumuladas  " % number(accumulated));
}

void LiquidationTrace::compensated(const QString& concepto, const QString& basic, Date date) const {
    if (on())
        write(u" Cambio por Compensatorio el cpto " % concepto % u" por " % basic % u" el dia " %
              slashedDay(date));
}

void LiquidationTrace::added(const QString& employee, const Line& line, double horas) const {
    // LOC:HORAS is the amount passed in, and HORAS is what the line itself holds.
    if (on())
        write(u"AGREGO  QHRS " % clip(employee) % u" QHRS:CONCEPTO " % line.concepto % u" QHRS:FECHA " %
              slashedDay(line.fecha) % u" LOC:HORAS " % number(horas) % u" HORAS  " % number(line.horas));
}

void LiquidationTrace::capped(const Closing& closing) const {
    if (on())
        write(u"Excede basico acumulado " % number(closing.excedeBas) % u" Loc:totalbasico " %
              number(closing.totalBasico));
}

void LiquidationTrace::totals(const QString& basic, const Closing& closing, double hrsCpr) const {
    if (on())
        write(u"UPPER(CLIP(VSY:CPTO_BAS)) " % basic % u" Total Básico  " % number(closing.totalBasico) %
              u" loc:hrsCPR " % number(hrsCpr) % u" loc:totalextras " % number(closing.totalExtras) %
              u" Loc:excedebas " % number(closing.excedeBas));
}

void LiquidationTrace::otherLine(const Line& line) const {
    if (on())
        write(u"QHRS:CONCEPTO  " % line.concepto % u" Loc:verbasico " % u" " % u" QHRS:FECHA " %
              slashedDay(line.fecha) % u" QHRS:HORAS " % number(line.horas));
}

}  // namespace qarv::core
