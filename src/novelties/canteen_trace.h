// The wording of the canteen import's trace lines.
#pragma once

#include "novelties/canteen_import.h"
#include "shiftgen/tracer.h"

namespace qarv::novelties {

// The methods only word messages; whether a check has failed is for the caller to decide. The
// steps of a run (loaded, found, conformed, queued) go to debug(), while failures and the reasons
// for not paying go to always().
struct CanteenTrace {
    // Held by reference, so the tracer must outlive this object.
    const shiftgen::Tracer& tracer;

    // The codes are joined without separators: year 2024, month 01 and period 02 read as
    // "20240102". The two dates are the period's time dates, the ones by which cargaPeriodos
    // matches a period to the range.
    static QString periodOf(const CanteenPeriod& period) {
        const PeriodKey& key = period.key;
        return clip(key.tipo_nom) + clip(key.clase_nom) + " Periodo " + clip(key.ano) + clip(key.mes) +
               clip(key.periodo) + " QCPRL:F_INI " + dotted(period.timeDates.from) + " QCPRL:F_fIN " +
               dotted(period.timeDates.to);
    }

    void loaded(const CanteenPeriod& period) const {
        tracer.debug(" Periodos cargados  Nomina ", periodOf(period));
    }
    void found(const CanteenPeriod& period, Date fecha) const {
        tracer.debug(" Periodos ENCONTRADO  Nomina ", periodOf(period), " loc:fecha ", dotted(fecha));
    }

    void conformed(bool produced, const Nvn& row) const {
        // f_p_liq is handed over as it is, not through dotted() as in outsideRange, so the tracer
        // decides how it reads.
        tracer.debug(" conformar# ", produced ? "1" : "0", " QNVN:F_P_LIQ ", row.f_p_liq, " QNVN:CCOSTO ",
                     row.ccosto);
    }
    void queued(const Nvn& row) const {
        tracer.debug("---- ADD(QNVN) Para el empleado ", clip(row.empleado), " QNVN:F_P_LIQ ", row.f_p_liq);
        tracer.debug("");
    }
    void noFields(const Plt& policy) const {
        tracer.always("NO hay Campos Relacionados en ", clip(policy.descripcion));
    }

    // The failed checks, in their order.
    void missingEmployee(const QString& emp) const { tracer.always(" EMPLEADO ", emp, " No encontrado"); }
    void outsideGrouping(const QString& emp, const Nvn& row, const QString& agrupacion) const {
        tracer.always(" Para el EMPLEADO ", emp, " Concepto ", clip(row.concepto),
                      " No encontrado en la agrupacion ", agrupacion);
    }
    // Gives the date under test beside both ends of the range and the two dates held by the row,
    // so that a mismatch between them shows in one line.
    void outsideRange(const QString& emp, Date fecha, DateRange range, const Nvn& row) const {
        tracer.always(" Para el Empleado ", emp, " la fecha ", dotted(fecha), " No esta en el rango ",
                      " del ", dotted(range.from), " al ", dotted(range.to), " QNVN:F_NOVEDAD ",
                      dotted(row.f_novedad), " Qnvn:F_P_LIQ ", dotted(row.f_p_liq));
    }
    void missingPayroll(const QString& emp, const PeriodKey& key) const {
        tracer.always(" Para Empleado ", emp, " NOMINA ", key.tipo_nom, key.clase_nom, " NO ENCONTRADA ");
    }
    // Names the type alone, where missingPayroll names type and class together; the wording tells
    // which of the two was not found.
    void missingType(const QString& emp, const PeriodKey& key) const {
        tracer.always(" Para Empleado ", emp, " TIPO DE NOMINA ", key.tipo_nom, " NO ENCONTRADA ");
    }
    void missingSalary(const QString& emp) const {
        tracer.always(" Para Empleado ", emp, " sin salario definido");
    }
    // For a period sought by date. missingPeriod is its counterpart for one sought by year, month
    // and period, and the end of the message tells them apart.
    void noPeriodFor(const QString& emp, const PeriodKey& key, Date fecha) const {
        tracer.always(" Para Empleado ", emp, " Nomina ", key.tipo_nom, key.clase_nom,
                      " Periodo no encontrado Para la fecha ", dotted(fecha));
    }
    void missingPeriod(const QString& emp, const PeriodKey& key) const {
        tracer.always(" Para Empleado ", emp, " Nomina ", key.tipo_nom, key.clase_nom,
                      " Periodo no encontrado ", key.ano, key.mes, key.periodo);
    }

    // Why a consumption has no payment row.
    void notPaid(const QString& concepto, const QString& npag) const {
        // No employee is named: the reason given is a value of the concept, not of the person.
        tracer.always(" Concepto ", concepto, " no Liquidado  por Ksn:Npag ", npag);
    }
    // The caller passes the name of the deciding variable with its value, so one wording serves
    // several conditions.
    void notPaidFor(const QString& emp, const QString& concepto, const char* variable,
                    const QString& value) const {
        tracer.always(" Para el empleado ", emp, " Concepto ", concepto, " no Liquidado  por ", variable, " ",
                      value);
    }
    void member(const QString& emp, const QString& concepto, const QString& asociacion,
                const QString& cptAsociacion) const {
        tracer.always(" Para el empleado ", emp, " Concepto ", concepto, " Tiene Ksn:Asociacion ", asociacion,
                      " Ksn:CptAsociacion ", cptAsociacion, " No se liquida ");
    }

    // Concerns the file as a whole: a single failed line is enough to keep all of its novelties
    // from being written.
    void refused(const QString& path) const {
        tracer.always(" Archivo de Importacion glo:arhimp ", clip(path),
                      " Con errores Importacion No realizada");
    }
    void writeFailed(const db::Error& error) const {
        // ERRORCODE is the number of the error's kind in its enumeration, not a code from the
        // driver, so renumbering the kinds changes what is logged. The driver's own message
        // follows FILERROR.
        tracer.always(" ERROR ", error.text(), " ERRORCODE ", QString::number(static_cast<int>(error.kind)),
                      " FILERROR ", error.driverMessage);
    }
};

}  // namespace qarv::novelties
