// Payroll novelties and the batches they travel in.
#pragma once

#include "shared/records/common.h"

namespace qarv {

// Batch definition. A policy names the library that generates the batch in the module's place.
struct Env {
    // Two places here, in TEV and in NVN alike: the code ties a batch's definition to its control
    // rows and novelties, so the three widths must change together.
    Text<2> envio;
    Text<30> descripcion;
    Text<60> politica;

    QARV_COLUMNS(envio, descripcion, politica)
    static constexpr db::Keys keys{.table = "ENV", .primary = "ENVIO"};
};

// Control row of a generated batch.
struct Tev : PeriodKey {
    // Last part of the primary key, after the five columns of PeriodKey: a period has at most one
    // control row per batch, so generating a batch again must replace or update that row.
    Text<2> envio;
    double horas = 0, valores = 0;
    Text<1> estado;
    Text<30> usuario;
    // Date and time are separate columns. Take both from one Clock::now(): with two readings
    // around midnight, the date could belong to one day and the time to the next.
    Date fecha;
    Time hora;
    double numero = 0;

    QARV_COLUMNS(tipo_nom, clase_nom, ano, mes, periodo, envio, horas, valores, estado, usuario, fecha, hora,
                 numero)
    static constexpr db::Keys keys{.table = "TEV",
                                   .primary = "TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, ENVIO"};
};

// Novelty. It is pending until REMISION holds the stamp of its authorisation.
struct Nvn : PeriodKey, OrgCodes {
    int32_t cnsnvn = 0;
    double numero = 0;
    Text<2> envio;
    Text<20> empleado;
    Text<4> concepto;
    double cantidad = 0, horas = 0, valor = 0;
    // F_NOVEDAD is a date alone here but an Instant in PTLQ, so lines that differ only in the hour
    // fall on one day.
    Date f_p_liq, f_novedad;
    Text<2> mes_contable;
    Text<12> n_prestamo;
    Text<3> cuota_p;
    Text<1> operacion;
    Text<4> labor, cpto_asoc, cdg_ccf;
    Text<8> suerte, equipo;
    // A new row has remision empty and so starts out pending. A copy of an authorised row counts
    // as authorised too, unless remision is cleared.
    Text<20> producto, remision;
    double salmes = 0;

    // The rest belongs to the payroll and is only carried.
    Text<13> cuenta;
    Text<4> ano_aj, tp_contr, anoctble;
    Text<2> mes_aj, periodo_aj, mesctble;
    Text<3> moneda;
    Date fechamoneda;
    int16_t otramnd = 0;
    Text<20> convenio, numeronvp, nrocontrato, cdgcia, sucursalama, tipo_cotizante, paytransactionid;
    Text<30> cptconvenio, usuario;
    Text<255> observacion, ruta;
    Text<40> cnsempp;
    Text<1> col_ext, extranjero;
    int32_t cnsempz = 0, cnshsl = 0, cnskweb = 0;
    Instant fecha_inicio, fecha_final;
    uint8_t sal_int = 0, tipo_incapacidad = 0;
    double tasa = 0, vlrmnd = 0, saldo_p = 0, base = 0, porc_f_solidaridad = 0, porc_f_subsistencia = 0,
           porcentaje = 0, valor_f_solidaridad = 0, valor_f_subsistencia = 0, dias = 0, hrs_dia = 0;

    // The columns of both bases are repeated here, since PeriodKey declares no list and the one in
    // OrgCodes names just its own. The order is not that of the fields: ENVIO stands between
    // NUMERO and ANO, in the middle of the period's five.
    QARV_COLUMNS(cnsnvn, tipo_nom, clase_nom, numero, envio, ano, mes, periodo, empleado, concepto, cantidad,
                 horas, valor, f_p_liq, ccosto, turno, horario, oficio, cuenta, dpto, mes_contable,
                 n_prestamo, cuota_p, operacion, labor, suerte, equipo, f_novedad, ano_aj, mes_aj, periodo_aj,
                 cpto_asoc, area, grupo, subgrupo, ubicacion, nivel, seccion, suc_cia, proyecto, division,
                 subdivision, clase_emp, rel_laboral, rel_sindical, moneda, fechamoneda, tasa, otramnd,
                 vlrmnd, producto, tp_contr, salmes, cdg_ccf, remision, convenio, cptconvenio, anoctble,
                 mesctble, cnsempz, numeronvp, observacion, ruta, usuario, cnsempp, nrocontrato, saldo_p,
                 cdgcia, sucursalama, tipo_cotizante, col_ext, extranjero, base, cnshsl, fecha_inicio,
                 fecha_final, porc_f_solidaridad, porc_f_subsistencia, porcentaje, sal_int, tipo_incapacidad,
                 valor_f_solidaridad, valor_f_subsistencia, dias, cnskweb, hrs_dia, paytransactionid)
    static constexpr db::Keys keys{
        .table = "NVN",
        .identity = "CNSNVN",
        .indexes = {"TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, ENVIO", "EMPLEADO, ANO, MES, PERIODO"},
        .verbatim = "OPERACION"};
};

}  // namespace qarv
